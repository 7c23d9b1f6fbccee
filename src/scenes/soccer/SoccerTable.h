#pragma once

#include "art/soccer/Stands.h"
#include "art/soccer/TableCamera.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace pelvaro {

class GlobalGameManager;

/// All that stands still around a match.
struct SoccerGround {
  engine::Object& centreSpot;
  engine::Model& turf;
  Stands& stands;
  TableCamera& camera;
};

/// Pitch, goals, stands, camera and sun, with nothing to play with. `turn` is the camera's.
SoccerGround BuildSoccerGround(engine::Object& table, float turn, engine::Color homeKit,
                               engine::Color awayKit);

struct TableSetup {
  bool isPenalty = false;
  float turn = 0;
  /// The shares of the window's height that the scoreboard and the ad banner cover.
  float headroom = 0;
  float footroom = 0;
};

/// The ground with its walls, both teams, the ball and the referee, whose screens are still to be wired.
GlobalGameManager& BuildSoccerTable(engine::Object& parent, const TableSetup& setup);

}  // namespace pelvaro
