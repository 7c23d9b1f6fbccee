#include <set>

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/layout/Canvas.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "playtest/Bot.h"
#include "support/GameTest.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kMinute = 60;

const Canvas& CanvasOf(const Seen& seen) { return *seen.object->FindAbove<Canvas>(); }

/// The words listed in the world, by the name of their canvas.
std::vector<const Seen*> InWorld(const std::vector<Seen>& texts, std::string_view canvas) {
  std::vector<const Seen*> found;
  for (const Seen& seen : texts) {
    if (CanvasOf(seen).inWorld && CanvasOf(seen).Owner().Name() == canvas) found.push_back(&seen);
  }
  return found;
}

class WordsOnScreen : public GameTest {
 protected:
  static bool IsMainScreen() {
    const auto& gui = GamePlayGui::Instance();
    return gui && !ForemostPanel() && gui->isStackEmpty && !GameManager::Instance()->isPanelOpen;
  }
  /// And no guide has the camera.
  static bool CanPan() {
    return IsMainScreen() && LayerManager::Instance()->cameraController->mobileTouchCamera->IsEnabled();
  }
  static Vec2 CentreOf(const Rect& rect) { return rect.Centre(); }
  /// Where the words of that label are on the screen.
  static Rect TextRect(std::string_view name) {
    for (const Seen& text : VisibleTexts()) {
      if (text.name == name) return text.rect;
    }
    throw std::runtime_error(fmt::format("no label {}", name));
  }
};

TEST_F(WordsOnScreen, OnBusyMainScreensNoTwoListedWordsMeetButFlyingAmounts) {
  Launch();
  std::set<std::string> worldCanvases;
  int looked = 0;
  while (SecondsPlayed() < 14 * kMinute) {
    Autoplay(*this, 7);
    if (!IsMainScreen()) continue;
    ++looked;
    const std::vector<Seen> texts = VisibleTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Canvas& canvas = CanvasOf(texts[i]);
      if (canvas.inWorld) worldCanvases.insert(canvas.Owner().Name());
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const Canvas& other = CanvasOf(texts[j]);
        // A screen lays out its own words.
        if (&canvas == &other || (canvas.fleeting && other.fleeting)) continue;
        EXPECT_FALSE(texts[i].rect.Meets(texts[j].rect))
            << "at " << SecondsPlayed() << " s: \"" << texts[i].text << "\" of " << canvas.Owner().Name()
            << " meets \"" << texts[j].text << "\" of " << other.Owner().Name();
      }
    }
  }
  EXPECT_GT(looked, 60);
  // The run was busy: managers at work, the helicopter about, amounts flying up from the pit.
  for (const char* canvas : {"digManagerCanvas", "consManagerCanvas", "vipSign", "earningText", "face"})
    EXPECT_TRUE(worldCanvases.contains(canvas)) << canvas;
}

TEST_F(WordsOnScreen, AWordOfTheWorldUnderTheScreensIsNeitherShownNorListed) {
  Launch();
  // Past the first guides, which move the camera themselves.
  Autoplay(*this, 5 * kMinute);
  while (SecondsPlayed() < 15 * kMinute && (!CanPan() || InWorld(VisibleTexts(), "digManagerCanvas").empty()))
    Autoplay(*this, 1);
  ASSERT_TRUE(CanPan());

  // The ground follows the finger, and the badge above it nearly so: it comes to lie across the piggy bank's
  // count.
  Look("badge-free");
  const Rect badge = InWorld(VisibleTexts(), "digManagerCanvas").front()->rect;
  const Vec2 shift = CentreOf(TextRect("piggyBankTotalCoins")) - CentreOf(badge);
  const Vec2 start = Screen::Current().size * Vec2{0.5f, 0.55f};
  Drag(start, start + shift, 1.5);
  Wait(0.5);
  Look("badge-under-the-piggy-bank");
  EXPECT_TRUE(InWorld(VisibleTexts(), "digManagerCanvas").empty());
  const auto shown = Canvas::InWorld(*Camera::Main());
  EXPECT_TRUE(std::ranges::none_of(
      shown, [](const Canvas* canvas) { return canvas->Owner().Name() == "digManagerCanvas"; }));

  Drag(start + shift, start, 1.5);
  Wait(0.5);
  Look("badge-free-again");
  EXPECT_FALSE(InWorld(VisibleTexts(), "digManagerCanvas").empty());
}

}  // namespace
}  // namespace pelvaro
