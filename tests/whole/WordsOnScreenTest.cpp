#include <set>

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/layout/Canvas.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "playtest/Bot.h"
#include "support/GameTest.h"
#include "support/Playing.h"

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

bool IsBelow(const Object& object, std::string_view name) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->Name() == name) return true;
  }
  return false;
}

/// Whether one of `seen` is that object or lies below it.
bool Lists(const std::vector<Seen>& seen, std::string_view name) {
  return std::ranges::any_of(seen, [&](const Seen& one) { return IsBelow(*one.object, name); });
}

/// Every two listed words of different labels that meet.
std::vector<std::string> Collisions(const std::vector<Seen>& texts) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].rect.Meets(texts[j].rect)) found.push_back(texts[i].text + " / " + texts[j].text);
    }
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
  // Once clear it is listed again, unless for a moment a nearer label of the world, such as the helicopter's,
  // stands over it.
  EXPECT_TRUE(WaitUntil([] { return !InWorld(VisibleTexts(), "digManagerCanvas").empty(); }, 10));
  Look("badge-free-again");
}

TEST_F(WordsOnScreen, TheWelcomeCardHidesTheGoalBehindItButNotTheMainScreenUnderItsDimmer) {
  Launch();
  ASSERT_TRUE(WaitUntil(
      [this] {
        Autoplay(*this, 0.5);
        return IsShowing("welcomePanel/words");
      },
      60));
  // The goal comes in behind the card a moment later.
  Wait(2.5);
  Look("welcome-over-the-goal");
  ASSERT_TRUE(IsShowing("welcomePanel/words") && IsShowing("tabText"));
  const std::vector<Seen> texts = VisibleTexts();
  EXPECT_THAT(Collisions(texts), testing::IsEmpty());
  EXPECT_FALSE(Lists(texts, "tabText"));
  for (const char* name : {"greeting", "totalMoney", "employeeSpeedPriceText"})
    EXPECT_TRUE(Lists(texts, name)) << name;
}

class WordsUnderPanels : public Playing {};

TEST_F(WordsUnderPanels, AFullScreenPanelOrAdLeavesNothingBehindItToReadOrHit) {
  struct Case {
    const char* screen;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"vipSubscriptionPanel",
       [this] {
         Tap("settingsButton");
         Wait(1);
         Tap("settingsVipButton");
       }},
      {"testAd",
       [this] {
         WaitForVideo();
         VeskoAdsManager::Instance()->ShowRewardedVideo({});
       }},
  };
  Tune("is_vip_subscription_active", 1);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.screen);
    EnterGame();
    Wait(2);
    // The cards of the upgrades are in sight at first.
    ASSERT_TRUE(std::ranges::any_of(VisibleTexts(), [](const Seen& seen) { return seen.name == "title"; }));
    test.open();
    Wait(2);
    ASSERT_TRUE(IsShowing(test.screen));
    Look(std::string("covered-by-") + test.screen);
    const std::vector<Seen> texts = VisibleTexts(), controls = ReachableControls();
    EXPECT_FALSE(texts.empty());
    for (const Seen& seen : texts)
      EXPECT_TRUE(IsBelow(*seen.object, test.screen)) << seen.name << " " << seen.text;
    EXPECT_FALSE(controls.empty());
    for (const Seen& seen : controls) EXPECT_TRUE(IsBelow(*seen.object, test.screen)) << seen.name;
    Quit();
  }
}

TEST_F(WordsUnderPanels, TheLevelUpCardHidesTheVideoOffersOfTheUpgradesButNotWhatShowsAroundIt) {
  Preset("CurrentLevel", 4);
  Preset("LevelFillBarProgress", 1.0f);
  EnterGame();
  // Out of reach, each upgrade offers a video instead, just where the card will stand.
  Economy().currentEmployeeCountPrice = Economy().currentSpeedUpgradePrice = Money(1e5);
  Economy().currentEarningUpgradePrice = Money(1e5);
  ASSERT_TRUE(WaitUntil([] { return IsShowing("levelButton") && IsShowing("rvSpeedButton"); }, 31));
  Tap("levelButton");
  Wait(2);
  Look("level-up-over-the-cards");
  ASSERT_TRUE(IsShowing("rvSpeedButton"));
  const std::vector<Seen> texts = VisibleTexts();
  EXPECT_THAT(Collisions(texts), testing::IsEmpty());
  EXPECT_FALSE(Lists(texts, "rvSpeedButton"));
  // Its sides peep out, but the dimmer takes the press.
  EXPECT_FALSE(Lists(ReachableControls(), "rvSpeedButton"));
  for (const char* name : {"btnCloseLevelUp", "totalMoney", "employeeSpeedLevelText"})
    EXPECT_TRUE(Lists(texts, name)) << name;
}

}  // namespace
}  // namespace pelvaro
