/*
 * Launches the game on a data folder of its own and gives tests the means to read labels, watch
 * videos and check the layout. Settings for the services are applied in a hook, `options.prepare`,
 * at launch. The layout checks collect faults over all languages or over many frames and expect
 * none, while helpers that cannot go on throw.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <set>

#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/layout/GuideSpot.h"
#include "game/ads/VeskoRewardedAdManager.h"
#include "platform/local/LocalBackend.h"

using namespace engine;

GameTest::GameTest() {
  options.setup.paths.data = dataFolder.Path();
  // Runs at launch, not here, so a test can still set `automaticAds` and `scriptServices` after
  // construction. The script comes last and can therefore override the ad settings.
  options.prepare = [this] {
    Log::PrintFrom(Log::Level::Warning);
    auto& services = pelvaro::LocalBackend::Current().config;
    if (!automaticAds)
      services.remoteValues["ads_data"] = R"({"can_show_interstitial": 0, "can_show_app_open_ads": 0})";
    if (scriptServices) scriptServices(services);
  };
}

void GameTest::TearDown() {
  if (IsRunning()) Quit();
  EXPECT_EQ(ExceptionCount(), expectedExceptions);
}

void GameTest::LaunchInto(const Template& build) {
  const auto usual = options.prepare;
  options.prepare = [&] {
    usual();
    Scenes::Register("TestScene", build);
  };
  Launch("TestScene");
  // The temporary hook refers to `usual` and `build` by reference, so it must not outlive this
  // call.
  options.prepare = usual;
}

std::string GameTest::TextOf(std::string_view name) {
  for (const Object* object : pelvaro::ActiveObjectsNamed(name)) {
    if (const auto* label = object->Find<Label>()) return label->Text();
  }
  throw std::runtime_error(fmt::format("No label named {} is showing", name));
}

namespace {

/// Runs `expect` in each language in turn, and returns to the one before.
void InEveryLanguage(const std::function<void(const LanguageInfo&)>& expect) {
  auto& localisation = Localisation::Current();
  const Language before = localisation.CurrentLanguage();
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // The index doubles as the `Language` value, so `kLanguages` has to keep the order of that
    // enum.
    localisation.SetLanguage(static_cast<Language>(i));
    expect(kLanguages[i]);
  }
  localisation.SetLanguage(before);
}

}  // namespace

void GameTest::ExpectTextsFitInEveryLanguage() {
  InEveryLanguage([](const LanguageInfo& language) {
    EXPECT_THAT(pelvaro::TextFaults(), testing::IsEmpty()) << "in " << language.name;
  });
  // Asked once at the end, when the texts have been shown in each language.
  EXPECT_THAT(Localisation::Current().UnknownKeys(), testing::IsEmpty());
}

void GameTest::ExpectLabelsApartInEveryLanguage() {
  InEveryLanguage([](const LanguageInfo& language) {
    EXPECT_THAT(pelvaro::LabelsThatMeet(), testing::IsEmpty()) << "in " << language.name;
  });
}

void GameTest::WatchVideo(std::string_view button) {
  WaitForVideo();
  Tap(button);
  // The close button is the sign that a video is playing; if it does not show within 5 seconds,
  // the tap led to none.
  if (!WaitUntil([] { return IsShowing("closeAdButton"); }, 5))
    throw std::runtime_error(fmt::format("{} played no video", button));
  Tap("closeAdButton");
  Frames(2);
}

void GameTest::WaitForVideo() {
  if (!WaitUntil(pelvaro::VeskoRewardedAdManager::IsMaxRewardedAvailable))
    throw std::runtime_error("No video has loaded");
}

void GameTest::Look(const std::string& name) {
  // Takes no picture unless the variable names a folder, so ordinary runs write no files.
  if (const char* folder = std::getenv("PELVARO_SHOTS")) Shot(fmt::format("{}/{}.png", folder, name));
}

void GameTest::ExpectGuideHandsInSight() {
  // A hand swings up and back in under a second, from its lowest place.
  constexpr int kFramesOfASwing = 60;
  const Rect screen{Vec2{0}, Vec2{screenSize}};
  // A set, because the same fault tends to return frame after frame and should be reported once.
  std::set<std::string> faults;
  for (int frame = 0; frame < kFramesOfASwing; ++frame) {
    const auto banners = pelvaro::ActiveObjectsNamed("testBanner");
    for (const GuideSpot* spot : Scenes::FindAll<GuideSpot>()) {
      if (!spot->IsRunning()) continue;
      Object& guide = spot->Owner();
      const std::string name = guide.Parent()->Name() + "/" + guide.Name();
      const Rect hand = guide.Find("hand")->Get<Box>().ScreenRect();
      const Rect shown = hand.Within(screen);
      // `Within` cuts the hand down to the screen, so a corner that moved means that a part of the
      // hand was outside.
      if (shown.min != hand.min || shown.max != hand.max) faults.insert(name + " leaves the screen");
      for (const Object* banner : banners) {
        if (banner->Get<Box>().ScreenRect().Meets(hand)) faults.insert(name + " is under the banner");
      }
    }
    Frames(1);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}
