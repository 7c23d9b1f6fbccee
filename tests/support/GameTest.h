#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/Scenes.h"
#include "platform/local/ServicesConfig.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "playtest/TempFolder.h"

/// The real game on a fresh data folder, not yet launched, with all the driver's verbs at hand.
/// A test fails when an exception was caught that it did not expect.
class GameTest : public testing::Test, public pelvaro::Driver {
 protected:
  GameTest();
  void TearDown() override;

  /// Launches into a scene of the test's own.
  void LaunchInto(const engine::Template& build);

  /// Whether an object of that name or path is active.
  static bool IsShowing(std::string_view name) { return !pelvaro::ActiveObjectsNamed(name).empty(); }
  /// What the active label of that name or path says; throws when there is none.
  static std::string TextOf(std::string_view name);
  /// Expects the labels now showing to fit their boxes in all languages, with no raw key among them.
  static void ExpectTextsFitInEveryLanguage();
  /// Expects no two of the labels now showing to meet, in any language.
  static void ExpectLabelsApartInEveryLanguage();

  /// Saves a screenshot as `$PELVARO_SHOTS/name.png`, when that variable is set.
  void Look(const std::string& name);
  /// Plays through a whole swing of the guides' hands that show, and expects each hand to stay wholly on the
  /// screen and clear of the banner.
  void ExpectGuideHandsInSight();

  /// Taps a video button as soon as there is a video, watches that to its end and closes it.
  void WatchVideo(std::string_view button);
  /// Plays until a rewarded video has loaded, some seconds into a launch.
  void WaitForVideo();

  /// Ad breaks, ads on closing a panel and app-open ads stay away from a test that does not set this.
  bool automaticAds = false;
  /// Changes how the outside services behave, at each launch.
  std::function<void(pelvaro::ServicesConfig&)> scriptServices;
  TempFolder dataFolder;
  int expectedExceptions = 0;
};
