#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/App.h"
#include "engine/scene/Scenes.h"
#include "playtest/TempFolder.h"

/// A bare app on a virtual clock, with an empty scene and no services: for the engine, and for rules that
/// need no scene. A test fails when an exception was caught that it did not expect.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  void TearDown() override;

  /// Builds a subtree into the scene and brings it alive.
  static engine::Object& Build(const engine::Template& build) {
    return engine::Scenes::Root().Instantiate("built", build);
  }

  void Frames(int count = 1);
  void Wait(double seconds);
  /// Plays until `condition` holds; false when it has not after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& condition, double limit = 60);

  /// Ends the app, lets `secondsClosed` pass on the wall clock, and starts a bare one on the same data
  /// folder.
  void Relaunch(double secondsClosed = 0);
  void KillAndRelaunch(double secondsClosed = 0);

  TempFolder dataFolder;
  std::unique_ptr<engine::App> app;
  int expectedExceptions = 0;

 private:
  void StartApp(engine::Moment now);
};
