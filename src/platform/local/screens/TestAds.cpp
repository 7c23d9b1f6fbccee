/*
 * Builds the test ads out of plain interface parts: a full-screen ad with a card and a closing
 * button, and a banner or rectangle that sits at a chosen place on the screen. Nothing is loaded
 * or counted here; clicks, rewards and closing go back to the caller through its callbacks. A
 * rewarded ad hides its closing button behind a countdown, then shows it and reports the reward.
 */
#include "platform/local/screens/TestAds.h"

#include <algorithm>
#include <cmath>

#include "platform/local/screens/TestLook.h"
#include "platform/local/screens/TestScreen.h"

namespace pelvaro {

using namespace engine;

using namespace test_look;

namespace {

// Sets the length of the countdown, its first caption and the scale of its bar, so all three
// change together.
constexpr float kRewardedSeconds = 3;
/// On a lower screen a full-screen ad is scaled down.
constexpr float kStageHeight = 1400;
constexpr float kBannerHeight = 140;

void AddCreative(Parent screen, AdKind kind, const std::string& unit, const std::function<void()>& clicked) {
  auto& card = AddPlate(screen, "creative", {.color = kPaper, .radius = 48}).At(0, 130).Sized(860, 1020);
  AddTestTag(card, "TestAd").At(Anchor::Top, 0, -84);
  auto& picture = AddPlate(card, "picture", {.color = kMist, .radius = 32}).At(0, 170).Sized(740, 360);
  // Any kind other than rewarded or app open gets the television.
  const char* emoji = kind == AdKind::Rewarded ? "🎬" : kind == AdKind::AppOpen ? "👋" : "📺";
  AddLabel(picture, "pictureEmoji", emoji, Heading(200));
  AddLabel(card, "adKind", NameOf(kind), Heading(64)).At(0, -90).Wide(100, 50);
  AddLabel(card, "adBody", Localised("TestAdBody"), Body(38)).At(0, -175).Wide(70, 50);
  AddLabel(card, "adUnit", unit, Body(30)).At(0, -240).Wide(50, 50);
  AddFlatButton(card, "learnMoreButton", Localised("TestAdLearnMore"), kMist)
      .At(Anchor::Bottom, 0, 122)
      .Sized(740, kButtonHeight)
      .OnClick(clicked);
}

/// Stands in the place of the closing button until the video has run.
void AddPlayback(Parent screen, Button& close, const std::function<void()>& rewardEarned) {
  auto& playback = AddBox(screen, "playback").At(0, -530).Sized(860, kButtonHeight);
  auto& caption =
      AddLabel(playback, "rewardCountdown", Localised("TestAdRewardIn", static_cast<int>(kRewardedSeconds)),
               Heading(44, kWhite))
          .At(0, 30)
          .Wide(64);
  auto& track =
      AddPlate(playback, "track", {.color = kSlate.Lighter(0.2f), .radius = kRound}).At(0, -40).Wide(24);
  auto& played = AddPlate(track, "played", {.color = kAmber, .radius = kRound});
  // Starts empty, as no time has been played yet.
  played.SetFill(0);
  // With the button hidden, the ad cannot be closed through it until the countdown ends.
  close.Hidden();

  // Takes the seconds played. At 1.2 of 3 seconds the bar is 0.4 full and the caption rounds the
  // remaining 1.8 up to 2, so it reaches 0 only at the very end. It refers to the caption and the
  // bar, which must last as long as the animation.
  const auto show = [&caption, &played](float seconds) {
    played.SetFill(seconds / kRewardedSeconds);
    caption.SetText(Localised("TestAdRewardIn", static_cast<int>(std::ceil(kRewardedSeconds - seconds))));
  };
  playback.Tween()
      .Value(0, kRewardedSeconds, kRewardedSeconds, show)
      .Ease(Easing::Linear)
      .RealTime()
      .Then([&playback, &close, rewardEarned] {
        playback.SetActive(false);
        close.SetActive(true);
        rewardEarned();
      });
}

Anchor AnchorOf(AdPosition position) {
  // Listed in the order of the AdPosition values, which index it; the centre comes before left and
  // right here.
  constexpr Anchor kAnchors[] = {Anchor::TopLeft,    Anchor::Top,    Anchor::TopRight,
                                 Anchor::Centre,     Anchor::Left,   Anchor::Right,
                                 Anchor::BottomLeft, Anchor::Bottom, Anchor::BottomRight};
  return kAnchors[static_cast<int>(position)];
}

void FillBanner(Button& banner, Color ink) {
  auto& row = AddRow(banner, "content", 28);
  AddLabel(row, "bannerEmoji", "📺", Heading(72)).Sized(100);
  AddLabel(row, "bannerText", Localised("TestAdBody"), Body(34, ink)).Sized(500, 110).Aligned(Align::Left);
  AddTestTag(row, "TestAd");
}

void FillRectangle(Button& rectangle, Color ink) {
  AddTestTag(rectangle, "TestAd").At(Anchor::Top, 0, -74);
  AddLabel(rectangle, "rectangleEmoji", "📺", Heading(170)).At(0, 50).Sized(240);
  AddLabel(rectangle, "adKind", NameOf(AdKind::MRec), Heading(52, ink)).At(0, -130).Wide(80, 40);
  AddLabel(rectangle, "adBody", Localised("TestAdBody"), Body(34, ink)).At(0, -215).Wide(90, 40);
}

}  // namespace

// The builder captures the arguments by reference, so it relies on being run before this function
// returns.
void ShowTestAd(AdKind kind, const std::string& unit, const TestAdListeners& listeners) {
  TestScreen::Open("testAd", [&](TestScreen& screen) {
    const bool rewarded = kind == AdKind::Rewarded;
    AddPlate(screen, "backdrop", {.color = kSlate, .sheen = 0.1f});
    Box& stage = AddBox(screen, "stage");
    // Only ever shrinks: a stage 1050 high is scaled to 0.75, while one of 1400 or more keeps its
    // full size.
    stage.Owner().SetLocalScale(std::min(1.0f, stage.Size().y / kStageHeight));
    AddCreative(stage, kind, unit, listeners.clicked);
    auto& close =
        screen
            .AddClosingButton(stage, "closeAdButton", Localised(rewarded ? "TestAdCollect" : "TestClose"),
                              rewarded ? kGood : kAccent, listeners.closed)
            .At(0, -530)
            .Sized(860, kButtonHeight);
    if (rewarded) AddPlayback(stage, close, listeners.rewardEarned);
  });
}

void BuildTestAdView(Object& root, AdKind kind, AdPosition position, AdBackground background,
                     std::function<void()> clicked) {
  const bool isBanner = kind == AdKind::Banner;
  // Every background except black gets the light face with dark text.
  const bool isDark = background == AdBackground::Black;
  auto& view = AddButton(AddCanvas(root, "canvas"), isBanner ? "testBanner" : "testRectangle")
                   .OnClick(std::move(clicked));
  view.sinks = false;
  AddPlate(view, "face", {.color = isDark ? kSlate : kPaper});

  const Anchor anchor = AnchorOf(position);
  // Using the anchor as the pivot too lines up the same point of the view and of the screen, so a
  // view at the bottom right lies inside that corner instead of being centred on it.
  view.At(anchor).Frame().pivot = {anchor.x, anchor.y};
  if (isBanner) {
    // A banner is given only a height here, whereas the rectangle below has a fixed width and
    // height.
    FillBanner(view.Wide(kBannerHeight), isDark ? kMist : kSlate);
  } else {
    FillRectangle(view.Sized(720, 600), isDark ? kMist : kSlate);
  }
}

}  // namespace pelvaro
