#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/match/MatchState.h"
#include "support/Playing.h"

/// Plays table soccer with a finger.
class SoccerTest : public Playing {
 protected:
  static pelvaro::MatchState& Match() { return pelvaro::MatchState::Current(); }
  static engine::Object& Named(std::string_view name);
  static engine::Rigidbody& Ball() { return Named("ball").Get<engine::Rigidbody>(); }
  static engine::Vec2 PixelOf(engine::Vec3 onTable);

  /// Taps a button and waits until its scene has come and takes taps.
  void Open(std::string_view button, std::string_view scene);
  /// Taps it `times` times, waiting for its animation each time.
  void Step(std::string_view button, int times = 1);

  /// Waits until a person may flick and the units have lined up; false when the match is over first.
  bool AwaitFlick();
  /// Pulls the unit back by `pull` against `direction`, and lets go.
  void Flick(engine::Object& unit, engine::Vec2 direction, float pull = 3.2f);
  /// The best shot at the goal that the side to move can see.
  void ShootAtGoal();
  /// Rolls the ball over a goal line.
  void PutBallIn(pelvaro::Side scorer);
  /// The same, and waits for the kick-off or the result.
  void Score(pelvaro::Side scorer, int goals = 1);
};
