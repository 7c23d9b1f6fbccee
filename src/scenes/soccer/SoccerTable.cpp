/*
 * Builds a playable table: the ground with its invisible walls and goal triggers, the ball, the
 * teams and the controllers that run them. Play takes place in the xy plane at kPlayZ, and the
 * pitch is centred on kCentreY. BuildSoccerTable creates the referee first, since the ball, the
 * units and the computer player are wired to it, and hands these back to it as they are made. A
 * shoot-out uses the same code with one unit per team, both goal triggers at one end and a
 * PenaltyController. BuildSoccerGround makes the scenery alone and also serves as a backdrop
 * without a match.
 */
#include "scenes/soccer/SoccerTable.h"

#include "art/soccer/Pitch.h"
#include "art/soccer/PitchPlan.h"
#include "art/soccer/SoccerPieces.h"
#include "art/soccer/TeamLooks.h"
#include "engine/input/Pressable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/effects/Rotator.h"
#include "game/soccer/match/AimGuide.h"
#include "game/soccer/match/BallManager.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "game/soccer/match/GoalKeeperController.h"
#include "game/soccer/match/MouseFollow.h"
#include "game/soccer/match/OpponentAI.h"
#include "game/soccer/match/OpponentUnitController.h"
#include "game/soccer/match/PenaltyController.h"
#include "game/soccer/match/PlayerAI.h"
#include "game/soccer/match/PlayerController.h"
#include "game/soccer/match/SoccerFieldBgController.h"

namespace pelvaro {

using namespace engine;
using namespace pitch_plan;

namespace {

constexpr float kPlayZ = FormationManager::kFixedZ;
/// Between the middle of the formations and the middle of the goal mouths.
constexpr float kCentreY = -0.9f;

// A full flick sends a disc about half the table's length, and a ball that it hits nearly all of it. The ball
// brakes less than it is pushed off the boards.
constexpr float kDiscMass = 1.2f;
// For the discs only, on top of their braking; the ball has braking alone and so rolls on for
// longer.
constexpr float kDiscDamping = 1.25f;
constexpr float kDiscBraking = 1.8f;
constexpr float kBallMass = 0.5f;
constexpr float kBallBraking = 0.9f;
constexpr Surface kDiscSurface{.friction = 0, .bounciness = 0.85f};
constexpr Surface kBallSurface{.friction = 0, .bounciness = 0.95f};
constexpr Surface kBoardSurface{.friction = 0, .bounciness = 0.85f};
constexpr Surface kNetSurface{.friction = 0, .bounciness = 0.1f};
constexpr float kWallThickness = 6;
/// The ball is all but over the line when it touches the trigger.
constexpr float kGoalTriggerInset = 1.7f * kBallRadius;

// The centre is measured from the middle of the pitch and shifted by kCentreY here. The size is
// the full width and height, and the box reaches kWallThickness to either side of the plane of
// play.
void AddWall(Object& table, Vec2 centre, Vec2 size, Surface surface, float degrees = 0) {
  Object& wall =
      table.AddChild("wall", {centre.x, centre.y + kCentreY, kPlayZ}).SetLocalAngles({0, 0, degrees});
  wall.Add<Collider>(Shape::Box({size, 2 * kWallThickness})).surface = surface;
}

// The walls lie outside the field, with their inner faces on its edges. Thick walls leave a fast
// piece less chance to pass through in one physics step.
void AddWalls(Object& table) {
  constexpr float half = kWallThickness / 2;
  // From the goal post to the outer face of the side wall, so that the end boards overlap the side
  // walls and leave no gap at the corners. The mouth between two of them stays 2 * kGoalHalfWidth
  // wide.
  constexpr float flank = kHalfWidth + kWallThickness - kGoalHalfWidth;
  for (const float side : {-1.0f, 1.0f}) {
    AddWall(table, {0, side * (kHalfWidth + half)}, {2 * (kHalfLength + kWallThickness), kWallThickness},
            kBoardSurface);
    // Stands behind the goal line by the goal's depth and hardly bounces, so a ball that goes in
    // does not spring back out.
    AddWall(table, {side * (kHalfLength + kGoalDepth + half), 0}, {kWallThickness, 2 * kHalfWidth},
            kNetSurface);
    for (const float other : {-1.0f, 1.0f}) {
      const Vec2 quarter{side, other};
      AddWall(table, quarter * Vec2{kHalfLength + half, kGoalHalfWidth + flank / 2}, {kWallThickness, flank},
              kBoardSurface);
      // A square turned by 45 degrees and centred on the corner. Its half diagonal is side *
      // sqrt(2) / 2, so with a cut of 1 the side is 1.41 and the square reaches 1 along both
      // boards. Being symmetrical, it needs the same angle in all four corners.
      AddWall(table, quarter * Vec2{kHalfLength, kHalfWidth}, Vec2{kCornerCut * std::sqrt(2.0f)},
              kBoardSurface, 45);
    }
  }
}

Object& AddGoalTrigger(Object& table, const char* tag, float end) {
  constexpr float depth = kGoalDepth - kGoalTriggerInset;
  // The box runs from kGoalTriggerInset behind the goal line to the back of the goal. At first
  // touch the ball's front is 1.7 radii past the line, its centre 0.7, and its rear still 0.3
  // short of it. The goal must be deeper than the inset, or the box would have no depth.
  const Vec3 centre{end * (kHalfLength + kGoalDepth - depth / 2), kCentreY, kPlayZ};
  Object& trigger = table.AddChild(tag, centre).SetTag(tag);
  trigger.Add<Collider>(Shape::Box({depth, 2 * kGoalHalfWidth, 2})).isTrigger = true;
  return trigger;
}

Rigidbody& MakeSlide(Object& piece, float radius, Surface surface, float mass, float braking) {
  // On a plane a sphere meets everything as a disc would, and does so exactly.
  piece.Add<Collider>(Shape::Sphere(radius)).surface = surface;
  auto& body = piece.Add<Rigidbody>();
  // Holds the piece at the depth where its caller placed it, so that ball and discs meet at their
  // full width.
  body.LockToPlane(kForward);
  body.useGravity = false;
  body.mass = mass;
  body.braking = braking;
  return body;
}

AimGuide& AddAimGuide(Object& table) {
  auto& guide = table.AddChild("aimGuide").Add<AimGuide>();
  guide.shootCircle = AddAimCircle(table, "shootCircle");
  guide.arrowPlane = AddAimArrow(table, "arrowPlane");
  // A child of the arrow, placed at its tip, so it follows when the arrow moves, turns or is
  // scaled.
  guide.aimPivot = guide.arrowPlane->AddChild("aimPivot", {kArrowTip, 0, 0});
  guide.aimArrow = AddAimLine(table, "aimArrow");
  return guide;
}

/// What every unit is wired to.
struct UnitParts {
  Object& table;
  const TableSetup& setup;
  GlobalGameManager& referee;
  MouseFollow& pointer;
  AimGuide& aimGuide;
};

void AddControl(const UnitParts& parts, Object& unit, Object& ring) {
  // Units of both human sides take the other branch and can be pressed; the computer's cannot.
  if (unit.Tag() == soccer_tags::kOpponent) {
    unit.Add<OpponentUnitController>().selectionCircle = ring;
  } else {
    unit.Add<Pressable>();
    auto& controller = unit.Add<PlayerController>();
    controller.selectionCircle = ring;
    controller.helperBegin = parts.pointer;
    controller.aimGuide = parts.aimGuide;
    controller.gameController = parts.referee;
  }
  if (!parts.setup.isPenalty) return;
  auto& keeper = unit.Add<GoalKeeperController>();
  // Copied here once, so the referee must have its PenaltyController before the teams are added.
  keeper.penalties = parts.referee.penaltyController;
  keeper.pointer = parts.pointer;
}

/// They wait along the touchline, from where they run on.
Team AddTeam(const UnitParts& parts, const char* tag, const DiscKit& kit) {
  const float end = SideOfTag(tag) == Side::First ? -1 : 1;
  Team team;
  for (int index = 0; index < (parts.setup.isPenalty ? 1 : FormationManager::kUnits); ++index) {
    // Places are 2.4 apart, counted from the outer end towards the middle: 11.5, 9.1, 6.7 and so
    // on, negative for the first side. They lie 1.6 inside the lower touchline.
    const Vec3 bench{end * (11.5f - 2.4f * static_cast<float>(index)), kCentreY - kHalfWidth + 1.6f, kPlayZ};
    Object& unit = parts.table.AddChild(fmt::format("{}-{}", tag, index + 1), bench).SetTag(tag);
    kit.Dress(unit, parts.setup.turn);
    MakeSlide(unit, kDiscRadius, kDiscSurface, kDiscMass, kDiscBraking).linearDamping = kDiscDamping;
    Object& ring = kit.AddRing(unit).SetActive(false);
    ring.Add<Rotator>();
    AddControl(parts, unit, ring);
    team.emplace_back(unit);
  }
  return team;
}

BallManager& AddBall(Object& table, bool isPenalty) {
  const Vec3 spot = isPenalty ? MatchState::kPenaltyKickBallPosition : MatchState::kBallStartingPosition;
  // Only x and y come from the starting position; the depth is that of the other pieces.
  Object& object = table.AddChild("ball", {Vec2{spot}, kPlayZ}).SetTag(soccer_tags::kBall);
  MakeSlide(object, kBallRadius, kBallSurface, kBallMass, kBallBraking);
  auto& ball = object.Add<BallManager>();
  ball.look = AddBallLook(object);
  // In a shoot-out both sides kick at the same goal.
  ball.playerGate = AddGoalTrigger(table, soccer_tags::kPlayerGoalTrigger, isPenalty ? 1 : -1);
  // In a shoot-out this fills the same box as the player's trigger, and only the tag tells the two
  // apart.
  ball.opponentGate = AddGoalTrigger(table, soccer_tags::kOpponentGoalTrigger, 1);
  return ball;
}

void AddCelebration(const SoccerGround& ground, GlobalGameManager& referee, bool isPenalty) {
  Object& left = AddConfetti(ground.centreSpot, {-kHalfLength, 0, -1}, 1);
  Object& right = AddConfetti(ground.centreSpot, {kHalfLength, 0, -1}, -1);
  // The handler outlives the caller's SoccerGround, which is a local, so it captures the stands
  // that this refers to and not the struct.
  referee.goalScored.Subscribe(ground.stands,
                               [&left, &right, &stands = ground.stands, isPenalty](Side scorer) {
                                 (scorer == Side::First || isPenalty ? right : left).SetActive(true);
                                 // The cheer comes from the scorer's own end, in a shoot-out too,
                                 // while the confetti there is always at the right, where the goal
                                 // is.
                                 stands.Cheer(scorer == Side::First ? -1 : 1);
                               });
}

}  // namespace

SoccerGround BuildSoccerGround(Object& table, float turn, Color homeKit, Color awayKit) {
  // Lies one ball radius behind the plane in which the centres move, so that the ball rests on the
  // turf.
  Object& centreSpot = table.AddChild("centreSpot", {0, kCentreY, kPlayZ + kBallRadius});
  // The turn takes the y axis to -z. Pieces modelled flat with y up thus lie in the plane of play,
  // with their upper side towards -z.
  Object& level = centreSpot.AddChild("ground").SetLocalAngles({-90, 0, 0});
  level.AddChild("boards").Add<Model>(BoardsAndGoalsMesh(), MakeMaterial({.receivesShadow = false}));
  return {centreSpot, level.AddChild("turf").Add<Model>(TurfMesh(0), MakeMaterial({.castsShadow = false})),
          Stands::Build(level, homeKit, awayKit), TableCamera::Build(centreSpot, turn)};
}

GlobalGameManager& BuildSoccerTable(Object& parent, const TableSetup& setup) {
  Object& table = parent.AddChild("table");
  auto& referee = table.AddChild("gameController").SetTag("GameController").Add<GlobalGameManager>();
  const int homeTeam = soccer_keys::PlayerFlag.Get();
  const int awayTeam = soccer_keys::SecondSideFlag();
  const SoccerGround ground =
      BuildSoccerGround(table, setup.turn, TeamKit(homeTeam), AwayKit(awayTeam, homeTeam));
  ground.camera.headroom = setup.headroom;
  ground.camera.footroom = setup.footroom;
  auto& background = ground.turf.Owner().Add<SoccerFieldBgController>();
  background.availableFields = kPitchStyles;
  // Captures the turf itself, since the struct that refers to it is gone when this function
  // returns.
  background.field = [&turf = ground.turf](int style) { turf.mesh = TurfMesh(style); };
  AddWalls(table);
  AddCelebration(ground, referee, setup.isPenalty);

  BallManager& ball = AddBall(table, setup.isPenalty);
  ball.gameController = referee;
  referee.ball = ball;
  // Has to come after the ball, whose triggers it takes, and before the teams, whose keepers take
  // it from the referee.
  if (setup.isPenalty) {
    auto& penalties = referee.Owner().Add<PenaltyController>();
    penalties.playerGoalTrigger = ball.playerGate;
    penalties.opponentGoalTrigger = ball.opponentGate;
    penalties.gameController = referee;
    referee.penaltyController = penalties;
  }

  auto& pointer = table.AddChild("helperBegin").Add<MouseFollow>();
  pointer.cam = ground.camera.Owner().Get<Camera>();
  const UnitParts parts{table, setup, referee, pointer, AddAimGuide(table)};
  const DiscKit awayKit(awayTeam, AwayKit(awayTeam, homeTeam));
  auto& people = table.AddChild("playerAIController").Add<PlayerAI>();
  people.playerTeam = AddTeam(parts, soccer_tags::kPlayer, DiscKit(homeTeam, TeamKit(homeTeam)));
  // The second player's team and the computer's are both built, in the same kit, whatever the kind
  // of match; which one plays is not decided here.
  people.player2Team = AddTeam(parts, soccer_tags::kPlayer2, awayKit);
  auto& computer = table.AddChild("opponentAIController").Add<OpponentAI>();
  computer.myTeam = AddTeam(parts, soccer_tags::kOpponent, awayKit);
  computer.target = ball.Owner();
  computer.playerBasketCenter = table.AddChild("playerBasketCenter", {-kHalfLength, kCentreY, kPlayZ});
  computer.gameController = referee;
  referee.playerAIController = people;
  referee.opponentAIController = computer;
  return referee;
}

}  // namespace pelvaro
