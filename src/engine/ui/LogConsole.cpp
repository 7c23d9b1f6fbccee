/*
 * Builds an on-screen log and the frame rate tab that opens it. BuildLogConsole creates the
 * widgets once and hands them to a LogConsole component, which then refreshes them from its
 * per-frame callback. The rows are a fixed pool that is refilled in place, newest line first. The
 * tab only shows or hides the sheet; the component notices that by itself.
 */
#include "engine/ui/LogConsole.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr int kAboveTheGame = 1000;
constexpr std::size_t kRows = 60;
constexpr std::size_t kLongestLine = 190;
constexpr float kRefreshSeconds = 0.5f;
constexpr Color kBackground = Rgb(0x1D2433, 0.92f);
// Indexed by the numeric value of a line's level, so the order here must match that enum and each
// level needs an entry.
constexpr Color kInkByLevel[] = {Rgb(0xDCE4F2), Rgb(0xFFD25E), Rgb(0xFF8A7A)};

// Erases each tag from its opening up to the next '>', so "<color=#fff>hi</color>" becomes "hi". A
// tag that is never closed takes the rest of the text with it. Each pass shortens the text, so the
// search ends.
std::string WithoutMarkup(std::string text) {
  for (const char* tag : {"<b>", "</b>", "<color=", "</color>"}) {
    for (std::size_t at; (at = text.find(tag)) != std::string::npos;) {
      const std::size_t end = text.find('>', at);
      text.erase(at, end == std::string::npos ? end : end - at + 1);
    }
  }
  return text;
}

class LogConsole : public Component {
 public:
  Ref<Label> frameRate;
  Ref<ScrollView> list;
  std::vector<Ref<Label>> rows;

 private:
  void OnFrame() override {
    ++_frames;
    _seconds += Time::UnscaledDelta();
    if (_seconds >= kRefreshSeconds) {
      // Both counters restart as they are read: 30 frames in 0.5 seconds show as 60 FPS. The check
      // above keeps the divisor from being zero.
      frameRate->SetText(
          fmt::format("{:.0f} FPS", std::exchange(_frames, 0) / std::exchange(_seconds, 0.0f)));
    }
    // The count is stored only while the list is active. Lines logged while it is closed therefore
    // still differ from `_linesShown` and fill the rows once it opens.
    if (list->IsActive() && std::exchange(_linesShown, Log::LineCount()) != Log::LineCount())
      ShowNewestFirst();
  }

  void ShowNewestFirst() {
    const auto lines = Log::Recent();
    for (std::size_t i = 0; i < std::min(lines.size(), rows.size()); ++i) {
      // With three lines, row 0 shows lines[2] and row 2 shows lines[0]. Rows without a line stay
      // hidden.
      const Log::Line& line = lines[lines.size() - 1 - i];
      // Markup goes first so that the cut cannot leave half a tag, and the cut is made on decoded
      // characters so that it cannot split a UTF-8 sequence.
      rows[i]->SetText(EncodeUtf8(DecodeUtf8(WithoutMarkup(line.text)).substr(0, kLongestLine)));
      rows[i]->color = kInkByLevel[static_cast<int>(line.level)];
      rows[i]->SetActive(true);
    }
  }

  int _frames = 0;
  float _seconds = 0;
  int _linesShown = 0;
};

}  // namespace

void BuildLogConsole(Object& root) {
  Canvas& canvas = AddCanvas(root, "logConsole", kAboveTheGame);
  auto& console = root.Add<LogConsole>();

  Plate& sheet = AddPlate(canvas, "logSheet", {kBackground, 30}).Inset(20, 300, 20, 520).Hidden();
  console.list = AddScrollView(sheet, "logList", 8).Inset(24);
  for (std::size_t i = 0; i < kRows; ++i) {
    console.rows.emplace_back(
        AddLabel(console.list->Content(), "logLine", "", {.size = 28, .weight = Weight::Bold})
            .Aligned(Align::Left)
            .Wide(96)
            .Hidden());
  }

  Button& tab = AddButton(canvas, "logConsoleButton").At(Anchor::TopLeft, 110, -220).Sized(190, 110);
  // The sheet is captured by reference, so it must live as long as the tab can be tapped.
  tab.OnClick([&sheet] { sheet.SetActive(!sheet.IsActive()); });
  console.frameRate = AddLabel(AddPlate(tab, "tab", {kBackground, kRound}).Inset(0, 24, 0, 24), "frameRate",
                               "FPS", {32, kInkByLevel[0]});
}

}  // namespace engine
