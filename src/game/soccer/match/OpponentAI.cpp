/*
 * Plays the computer's turn. `OnFrame` uses up the permission to flick and starts `Shoot`, which
 * waits, picks a unit, works out an impulse and hands over to `ManagePostShoot`. Open play aims
 * through the ball with a correction for shooters that stand off to one side, while a penalty aims
 * beside the ball's centre at random. Positions are compared in table space, where the computer
 * attacks towards negative x.
 */
#include "game/soccer/match/OpponentAI.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Random.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/TeamsManager.h"
#include "game/soccer/match/GlobalGameManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kThinkingSeconds = 1;
constexpr float kShortestRunUp = 2.5f;
constexpr float kLongestRunUp = 5;

constexpr float kShootPower = 40;
constexpr float kStrongShotShare = 0.82f;
constexpr float kPenaltyShare = 0.95f;
/// How far behind the ball a unit has to stand to drive it towards the other goal.
constexpr float kBehindBall = 1.5f;
constexpr float kStraightDegrees = 10;
constexpr float kLevelWithBall = 0.5f;
constexpr float kWidestPenaltyDivisor = 1.55f;
constexpr float kNarrowestPenaltyDivisor = 4.75f;

/// The farther a shooter stands to one side of the ball, the more of its own size it aims to the other.
float AimDivisor(float sideways) {
  if (sideways <= 1) return 2.5f;
  if (sideways <= 2) return 2;
  return sideways <= 3 ? 1.6f : 1.25f;
}

float DegreesBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  // Vectors of almost no length give 0 instead of a division by zero. The clamp keeps a rounding
  // error such as 1.0000001 from turning the arc cosine into NaN.
  return lengths < 1e-15f ? 0 : glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void OpponentAI::LineUp(int formation, float formationSpeed) {
  if (MatchState::Current().isPenaltyKick) {
    GoToPosition(myTeam, MatchState::Current().aiDestination, 1);
  } else {
    ChangeFormation(myTeam, formation, -1, formationSpeed);
  }
}

void OpponentAI::OnCreate() {
  int number = 0;
  for (const auto& unit : myTeam) unit->SetName(fmt::format("Opponent-Player-{}", ++number));
}

void OpponentAI::OnStart() { LineUp(soccer_keys::OpponentFormation.Get(), 1); }

void OpponentAI::OnFrame() {
  MatchState& match = MatchState::Current();
  // The exchange clears the permission in the same frame, so a turn starts one routine and not one
  // per frame. Outside its turn the flag is left as it is.
  if (match.opponentsTurn && std::exchange(match.opponentCanShoot, false)) StartRoutine(Shoot());
}

Routine OpponentAI::Shoot() {
  MatchState& match = MatchState::Current();
  co_await Seconds(kThinkingSeconds);
  // With the thinking time, a penalty comes 3.5 to 6 seconds after the routine starts.
  if (match.isPenaltyKick) co_await Seconds(Random().Range(kShortestRunUp, kLongestRunUp));
  // The ball may have rolled into a goal meanwhile.
  if (!match.IsBallInPlay()) co_return;

  Object& shooter = ChooseShooter();
  const Vec3 impulse = match.isPenaltyKick ? PenaltyImpulse(shooter) : OpenPlayImpulse(shooter);
  shooter.Get<Rigidbody>().AddImpulse(impulse);
  Log::Info("{} shot the ball with a power of {}", shooter.Name(), glm::length(impulse));
  match.opponent.CountFlick(glm::length(impulse));
  StartRoutine(gameController->ManagePostShoot(Side::Second));
}

Object& OpponentAI::ChooseShooter() const {
  const Vec3 ball = target->LocalPosition();
  Object* best = nullptr;
  float nearest = INFINITY;
  for (const auto& unit : myTeam) {
    const float distance = glm::distance(unit->LocalPosition(), ball);
    // Behind the ball means a larger x: with the ball at x 2, a unit at 3.4 is passed over and one
    // at 3.6 qualifies. Of two at the same distance the later one wins.
    if (unit->LocalPosition().x > ball.x + kBehindBall && distance <= nearest) {
      best = unit.Get();
      nearest = distance;
    }
  }
  // With nobody behind the ball a random unit shoots, so the team must not be empty.
  return best ? *best : *Random().Pick(myTeam);
}

Vec3 OpponentAI::AimOffset(const Object& shooter) const {
  const Vec3 from = shooter.LocalPosition();
  const Vec3 toBall = target->LocalPosition() - from;
  const float angle = DegreesBetween(playerBasketCenter->LocalPosition() - from, toBall);
  const float above = -toBall.y;
  Log::Info("straightAngleDifferential: {}", angle);
  Log::Info("Y differential for shooter is: {}", above);
  // A shooter that is nearly in line with ball and goal, or nearly level with the ball, aims
  // straight at its centre.
  if (angle <= kStraightDegrees || std::abs(above) <= kLevelWithBall) return Vec3{0};
  // A shooter 1.5 above the ball with a z scale of 3 gets divisor 2, so the aim moves 1.5 down.
  return kUp * (-glm::sign(above) * shooter.LocalScale().z / AimDivisor(std::abs(above)));
}

Vec3 OpponentAI::OpenPlayImpulse(const Object& shooter) const {
  float power = kShootPower * TeamsManager::GetTeamSettings(soccer_keys::Player2Flag.Get()).ShotFactor();
  // The reduction sets in at 40: a shot factor of 0.9 keeps its 36, while 1.1 drops from 44 to
  // about 36.1.
  if (power >= kShootPower) power *= kStrongShotShare;
  return Direction(target->LocalPosition() + AimOffset(shooter) - shooter.LocalPosition()) * power;
}

Vec3 OpponentAI::PenaltyImpulse(const Object& shooter) const {
  const float side = Random().Value() > 0.5f ? 1 : -1;
  const float divisor = Random().Range(kWidestPenaltyDivisor, kNarrowestPenaltyDivisor);
  // The aim misses the ball's centre by about 0.21 to 0.65 of the shooter's z scale, to either
  // side with equal odds. The power is a fixed 38, whatever the team.
  const Vec3 aimPoint = target->LocalPosition() - kUp * (side * shooter.LocalScale().z / divisor);
  return Direction(aimPoint - shooter.LocalPosition()) * kShootPower * kPenaltyShare;
}

}  // namespace pelvaro
