/*
 * Builds one sheet holding the toolkit's widgets in a running game, then drives it with simulated
 * taps, drags, scrolling and keys. The constructor lays out the canvas and keeps references to the
 * widgets that tests read directly, while other widgets are found by object name, so the names are
 * part of the contract between builder and tests. Handlers on the sheet add to one shared click
 * counter or show and hide the popup. The last tests use the same fixture to check line breaking,
 * label shrinking and the log console.
 */
#include "art/widgets/Kit.h"
#include "engine/render/flat/TextBlock.h"
#include "engine/ui/LogConsole.h"
#include "support/GameTest.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace theme;

/// A sheet that shows every widget, and the toolkit at work behind them.
class Kit : public GameTest {
 protected:
  // Frames run once the sheet is built, so a test body starts with the references set and the
  // widgets already on screen.
  Kit() {
    LaunchInto([this](Object& root) {
      Canvas& canvas = AddCanvas(root, "canvas");
      AddPlate(canvas, "ground", {Rgb(0x8CCB5E)});
      Layout& sheet = AddColumn(AddPlate(canvas, "sheet", Card()).Inset(30), "rows", 18).Inset(40);
      Ribbon(sheet, "ribbon", "Widgets", kTeal);
      AddButtons(sheet);
      AddDisplays(sheet);
      AddInputs(sheet);
      AddPopup(canvas);
    });
    Frames();
  }

  void AddButtons(Layout& sheet) {
    Layout& grid = AddGrid(sheet, "buttons", 3, {16, 16}).Wide(0).Hugging();
    // The counter is shared by this button, the disabled "dear" one and the buttons in the list
    // rows, so a test reads the total and not who was clicked.
    FreeButton(grid, "free", "Claim").Sized(300, 124).OnClick([this] { ++clicks; }).Owner().Add<Shine>();
    // The popup is built after this button. That works because the handler reads the member when
    // clicked, not when it is attached.
    PlayMarkButton(grid, "video", "x5").Sized(300, 124).OnClick([this] { popup->SetActive(true); });
    GemButton(grid, "gems", "240").Sized(300, 124);
    CoinButton(grid, "coins", "12.5K").Sized(300, 124);
    VipButton(grid, "vip", "VIP").Sized(300, 124);
    CoinButton(grid, "dear", "9.9aa").Sized(300, 124).OnClick([this] { ++clicks; }).SetInteractable(false);

    Layout& row = AddRow(sheet, "round", 24).Wide(170);
    Badge(SideButton(row, "shop", "shop", "Shop", kBlue), "badge");
    SideButton(row, "daily", "gift", "12:30", kTeal);
    SideButton(row, "awards", "trophy", "Awards", kPurple);
    RoundButton(row, "settings", "gear", kSlate);
    Image& dial = AddImage(row, "dial", "coin").Sized(110);
    dial.fillFrom = FillFrom::Clockwise;
    dial.SetFill(0.7f);
    Sticker(row, "sticker", "-25%");
  }

  static void AddDisplays(Layout& sheet) {
    Layout& icons = AddRow(sheet, "icons", 6).Wide(84);
    for (const char* icon :
         {"bulldozer", "truck", "bolt", "profit", "coins", "star", "lock", "hand", "👷", "🇧🇷"}) {
      AddImage(icons, icon, icon).Sized(84);
    }
    Paragraph(sheet, "scripts", "Größe, niño, français · Бульдозер копает · ブルドーザーで街を建設しよう 🚜");
    Layout& row = AddRow(sheet, "bars", 20).Wide(70);
    const BarParts bar = Bar(row, "bar");
    bar.fill.SetFill(0.6f);
    bar.text.SetText("6 / 10");
    TimerTag(row, "timer", "23:59:59");
  }

  // Fills in the references the input tests use. The names "slider", "picker", "toggle" and
  // "field" are also what those tests tap and drag by.
  void AddInputs(Layout& sheet) {
    Layout& first = AddRow(sheet, "first", 30).Wide(120);
    slider = SliderBar(first, "slider").Sized(440, kTouchSize);
    slider->SetValue(0.3f);
    picker = Picker(first, "picker", {"English", "Русский", "日本語"});
    Layout& second = AddRow(sheet, "second", 20).Wide(124);
    field = TextBox(second, "field", "Your name");
    toggle = Switch(second, "toggle");

    // The row of tabs is added before the list so that it stands above it, but it is filled
    // afterwards, because the first tab needs the list's object as its page.
    Layout& tabs = AddRow(sheet, "tabRow", 0).Wide(kTouchSize);
    list = ScrollList(sheet, "list", 430);
    for (int i = 0; i < 10; ++i) {
      const RowParts row = ListRow(list->Content(), "row", "truck", "Haulier", "Hire 10 trucks");
      // The rows share one name, so each button carries its index, "row0" to "row9", to let a test
      // tap a particular one.
      GemButton(row.action, "row" + std::to_string(i), "5").Inset(0).OnClick([this] { ++clicks; });
    }
    // The second tab has no page of its own, so choosing it simply hides the list.
    Tabs(tabs, "tabs", {{"listTab", "List", list->Owner()}, {"otherTab", "Other"}});
  }

  // The tests tap the sheet before opening the popup, so they count on it starting hidden.
  void AddPopup(Canvas& canvas) {
    Popup card(canvas, "popup", "Level up!");
    popup = card.Root();
    // Closing deactivates the popup and keeps the object, so the reference stays valid and the
    // "video" button can show it again.
    card.Close().OnClick([this] { popup->SetActive(false); });
    Showcase(card.Body(), "showcase", "coins");
    Paragraph(card.Body(), "words", "The crew found a chest of coins at the bottom of the pit.");
    CoinAmount(card.Body(), "amount", "12.5K");
    FreeButton(card.Actions(), "claim", "Claim");
    GuideHand(PlayMarkButton(card.Actions(), "more", "Claim x5"), "hand");
    LinkButton(card.Body(), "decline", "No thanks");
  }

  // Takes the first active object of that name and gives its whole rectangle, including any part a
  // scroll list clips away.
  static Rect RectOf(std::string_view name) {
    return ActiveObjectsNamed(name).at(0)->Get<Box>().ScreenRect();
  }

  int clicks = 0;
  Ref<Object> popup;
  Ref<Slider> slider;
  Ref<DropDown> picker;
  Ref<TextField> field;
  Ref<Toggle> toggle;
  Ref<ScrollView> list;
};

TEST_F(Kit, TheSheetDrawsCleanlyInAWindowOfAnyShape) {
  toggle->SetOn(true);
  EXPECT_THAT(TextFaults(), testing::IsEmpty());
  Look("kit");
  // One window is wider and one narrower than the sheet's usual shape. Each needs new frames
  // before rectangles are read, or they would still describe the old size.
  for (const glm::ivec2& size : {glm::ivec2{1280, 720}, glm::ivec2{400, 1200}}) {
    screenSize = size;
    Frames();
    Shot(dataFolder.Path() + "/sheet.png");
    const Rect button = RectOf("free"), sheet = RectOf("sheet");
    // The button was sized 300 by 124, so a ratio near 2.42 shows that it was scaled evenly and
    // not stretched.
    EXPECT_NEAR(button.Size().x / button.Size().y, 300.0 / 124, 0.01);
    // The ribbon is the first row and the list the last, so their outer corners stand for the
    // whole column fitting inside the sheet.
    EXPECT_TRUE(sheet.Contains(RectOf("ribbon").min) && sheet.Contains(RectOf("list").max));
  }
}

TEST_F(Kit, AButtonClicksOnlyWhenUsableUncoveredAndReleasedOnIt) {
  Tap("free");
  Tap("dear");
  Drag(RectOf("free").Centre(), RectOf("ribbon").Centre(), 0.2);
  // Of the three gestures just the first counts: "dear" is not interactable, and the drag lets go
  // over the ribbon.
  EXPECT_EQ(clicks, 1);

  Tap("video");
  Wait(0.5);
  Look("kit-popup");
  // The open popup covers the button, so the tap must fail to reach it. Once the popup is closed
  // the same button works, which makes the second click.
  EXPECT_FALSE(TryTap("free"));
  Tap("popup/closeButton");
  Tap("free");
  EXPECT_EQ(clicks, 2);
}

TEST_F(Kit, ADragThatBeginsOnARowScrollsGlidesAndClicksNothing) {
  const Vec2 start = RectOf("row1").Centre();
  Drag(start, start - Vec2{0, 80}, 0.15);
  // Position 1 is the top of the list and falls as it scrolls down, so gliding on after the
  // release shows as a further drop.
  const float whenLifted = list->NormalisedPosition();
  Wait(3);
  EXPECT_LT(list->NormalisedPosition(), whenLifted - 0.1f);
  // The drag began on a row's button, yet it must not count as a click there.
  EXPECT_EQ(clicks, 0);

  Scroll(start, 30);
  Wait(2);
  EXPECT_EQ(list->NormalisedPosition(), 1);
  Tap(RectOf("row2").min + Vec2{20, RectOf("row2").Size().y - 2});  // Clipped away.
  Tap("row9");
  // The single click belongs to "row9". The tap on the clipped part of "row2" adds nothing,
  // although it lies inside that button's rectangle.
  EXPECT_EQ(clicks, 1);
  Tap("otherTab");
  EXPECT_FALSE(IsShowing("list"));
}

TEST_F(Kit, InputsTakeTheirValuesFromThePointerAndTheKeys) {
  // The pointer ends far beyond the slider's right end, so the value must stop at 1.
  Drag(RectOf("slider").Centre(), {5000, 0}, 0.2);
  EXPECT_EQ(slider->Value(), 1);
  Tap("toggle");
  EXPECT_TRUE(toggle->IsOn());

  Tap("picker");
  Look("kit-picker");
  Tap("picker2");
  EXPECT_EQ(picker->Value(), 2);
  EXPECT_FALSE(IsShowing("picker2"));

  // Text typed before the field has focus is dropped. With room for four characters, "Zoë 街" is
  // kept as "Zoë ", two backspaces leave "Zo", and "e" makes "Zoe". Return ends the editing, so
  // "x" is lost. Without the limit the result would be "Zoëe".
  field->characterLimit = 4;
  Type("lost");
  Tap("field");
  Type("Zoë 街");
  Key("Backspace");
  Key("Backspace");
  Type("e");
  Key("Return");
  Type("x");
  EXPECT_EQ(field->Text(), "Zoe");
}

// One label gets a word too long for its button, the other a character the fonts lack. Each should
// give one fault, hence two.
TEST_F(Kit, ALabelWithNoRoomOrNoGlyphIsReported) {
  ActiveObjectsNamed("free/text").at(0)->Get<Label>().SetText("Donaudampfschifffahrtsgesellschaft");
  ActiveObjectsNamed("vip/text").at(0)->Get<Label>().SetText("\U00013000");
  EXPECT_EQ(TextFaults().size(), 2u);
}

std::vector<std::string> LinesOf(const TextBlock& block) {
  std::vector<std::string> lines;
  for (const TextBlock::Line& line : block.lines) lines.push_back(EncodeUtf8(line.characters));
  return lines;
}

TEST_F(Kit, JapaneseBreaksBetweenWordsAndNeverBeforeALongVowelOrAClosingMark) {
  struct Case {
    const char* text;
    float widest;  // in ems: a Japanese character is about one wide
    Breaks breaks;
    std::vector<std::string> lines;
  };
  // Between words, a word that is too wide overruns the line and stays whole: "現場監督を" is five ems
  // in a width of 4.5. Within words, the line is cut where it fills, unless the next line would
  // start badly: "トラック" at 2.5 could hold "トラ", but the small "ッ" may not begin a line, so "ト"
  // stands alone.
  const Case cases[] = {
      {"ブルドーザー 2/10", 5, Breaks::BetweenWords, {"ブルドーザー", "2/10"}},
      {"ここに実際の広告が表示されます。",
       10,
       Breaks::BetweenWords,
       {"ここに実際の広告が", "表示されます。"}},
      {"現場監督を雇う", 4.5f, Breaks::BetweenWords, {"現場監督を", "雇う"}},
      {"ブルドーザーを雇う", 7.5f, Breaks::BetweenWords, {"ブルドーザーを", "雇う"}},
      {"スーパー・ブルドーザー", 7.5f, Breaks::BetweenWords, {"スーパー・", "ブルドーザー"}},
      {"ブルドーザー", 4.5f, Breaks::WithinJapaneseWords, {"ブルドー", "ザー"}},
      {"トラック", 2.5f, Breaks::WithinJapaneseWords, {"ト", "ラッ", "ク"}},
      {"いいえ、結構です", 4.5f, Breaks::WithinJapaneseWords, {"いいえ、", "結構です"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    EXPECT_EQ(LinesOf(TextBlock::Break(each.text, Weight::Black, each.widest, each.breaks)), each.lines);
  }
}

TEST_F(Kit, ALabelShrinksBeforeItBreaksAWord) {
  Label& label = ActiveObjectsNamed("free/text").at(0)->Get<Label>();
  label.Sized(200, 120);
  // Six characters of about one em need some 360 units at size 60, so the text must shrink to
  // about 33 to fit the width of 200.
  label.style.size = 60;
  label.SetText("ブルドーザー");
  Frames();
  EXPECT_FALSE(label.BreaksAWord());
  EXPECT_FALSE(label.IsCramped());
  EXPECT_THAT(TextFaults(), testing::IsEmpty());

  // Twelve characters on one line would need a size near 16. The label breaks the word sooner than
  // shrink that far, and the fault list reports it.
  label.SetText("ブルドーザーブルドーザー");
  Frames();
  EXPECT_TRUE(label.BreaksAWord());
  EXPECT_THAT(TextFaults(), testing::Contains(testing::HasSubstr("breaks a word in two")));
}

TEST_F(Kit, TheLogConsoleShowsTheFrameRateAndTheLatestLine) {
  Scenes::Root().Instantiate("console", BuildLogConsole);
  // The tags are markup, so the console's line must show the bare text. It is logged before the
  // button is tapped, so the console has to have kept it.
  Log::Info("<b><color=#22a7f0>Tag : </color></b>hello");
  Tap("logConsoleButton");
  Wait(1);
  Look("log-console");
  EXPECT_EQ(TextOf("frameRate"), "60 FPS");
  EXPECT_EQ(TextOf("logLine"), "Tag : hello");
}

}  // namespace
}  // namespace pelvaro
