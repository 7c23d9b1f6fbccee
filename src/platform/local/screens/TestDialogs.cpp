/*
 * Builds three modal cards on top of TestScreen: a consent question, a star rating and a list of
 * ad units. Each public function gives OpenDialog a title key and a function that fills the card's
 * column from top to bottom. Buttons do not call the caller back directly; they close the screen
 * through TestScreen::Close, which passes the answer on later.
 */
#include "platform/local/screens/TestDialogs.h"

#include "platform/local/screens/TestLook.h"
#include "platform/local/screens/TestScreen.h"

namespace pelvaro {

using namespace engine;

using namespace test_look;

namespace {

constexpr float kCardWidth = 900;
constexpr float kContentWidth = 780;
constexpr int kStars = 5;

/// Opens a card that is as tall as what `fill` puts into its column.
void OpenDialog(const std::string& name, const char* titleKey,
                const std::function<void(TestScreen&, Layout& column)>& fill) {
  // Everything here is captured by reference, so the screen has to be built before Open returns.
  // Only the click handlers outlive the call, and they hold copies.
  TestScreen::Open(name, [&](TestScreen& screen) {
    AddPlate(screen, "backdrop", {.color = kSlate.WithAlpha(0.8f)});
    auto& card = AddPlate(screen, "card", {.color = kPaper, .radius = 48});
    auto& column = card.Sized(kCardWidth, 0).Owner().Add<Layout>(1, Vec2{24}).Padded(0, 56).Hugging();
    AddTestTag(column, "TestDialog");
    AddLabel(column, "title", Localised(titleKey), Heading(60)).Sized(kContentWidth, 100);
    fill(screen, column);
  });
}

void AddRowOfList(Layout& column, Caption name, Caption value, Color valueColor) {
  auto& row = AddPlate(column, "row", {.color = kMist, .radius = 20}).Sized(kContentWidth, 84);
  // In a row 780 wide the name runs from 28 to 520 and the value from 530 to 752, so long texts
  // cannot overlap while both stay within their boxes.
  AddLabel(row, "name", std::move(name), Body(34, kSlate)).Inset(28, 4, 260, 4).Aligned(Align::Left);
  AddLabel(row, "value", std::move(value), Heading(34, valueColor))
      .Inset(530, 4, 28, 4)
      .Aligned(Align::Right);
}

void AddChoice(TestScreen& screen, Layout& column, const char* name, const char* textKey, Color color,
               std::function<void()> then) {
  // Replaces the width of 680 that AddFlatButton sets, so the button lines up with the rows and
  // texts above it.
  screen.AddClosingButton(column, name, Localised(textKey), color, std::move(then))
      .Sized(kContentWidth, kButtonHeight);
}

}  // namespace

void ShowTestConsentForm(std::function<void(bool)> answered) {
  OpenDialog("testConsentForm", "TestConsentTitle", [&](TestScreen& screen, Layout& column) {
    AddLabel(column, "body", Localised("TestConsentBody"), Body(40)).Sized(kContentWidth, 190);
    // bind_front copies `answered`, which is gone by the time of the tap. The bound function never
    // counts as empty in Close, so `answered` itself must hold a function.
    AddChoice(screen, column, "allowButton", "TestConsentAllow", kAccent, std::bind_front(answered, true));
    AddChoice(screen, column, "refuseButton", "TestConsentRefuse", kMist, std::bind_front(answered, false));
  });
}

void ShowTestReviewDialog(std::function<void(int)> answered) {
  OpenDialog("testReviewDialog", "TestReviewTitle", [&](TestScreen& screen, Layout& column) {
    AddLabel(column, "body", Localised("TestReviewBody"), Body(40)).Sized(kContentWidth, 70);
    auto& row = AddRow(column, "stars", 12).Sized(kContentWidth, 170);
    for (int stars = 1; stars <= kStars; ++stars) {
      // Five stars of 140 with four gaps of 12 take 748 of the 780.
      auto& star = AddButton(row, "star" + std::to_string(stars)).Sized(140);
      AddLabel(star, "starEmoji", "⭐", Heading(96));
      // `stars` is copied because the loop goes on changing it: the third button keeps 3 and
      // answers 3.
      star.OnClick([&screen, answered, stars] { screen.Close(std::bind_front(answered, stars)); });
    }
    AddChoice(screen, column, "notNowButton", "TestReviewLater", kMist, std::bind_front(answered, 0));
  });
}

void ShowTestUnitList(const char* titleKey, const std::string& country,
                      const std::vector<AdUnitStatus>& units, std::function<void()> closed) {
  OpenDialog("testUnitList", titleKey, [&](TestScreen& screen, Layout& column) {
    AddRowOfList(column, Localised("TestCountry"), country, kSlate);
    // The rows are a snapshot taken when the list opens. With no units, the country and the close
    // button remain.
    for (const auto& [unit, ready] : units) {
      AddRowOfList(column, unit, Localised(ready ? "TestUnitReady" : "TestUnitNotReady"),
                   ready ? kGood : kMuted);
    }
    // Passed on unbound, so an empty `closed` is allowed: Close skips it.
    AddChoice(screen, column, "closeListButton", "TestClose", kAccent, closed);
  });
}

}  // namespace pelvaro
