/*
 * Turns a formation or a penalty spot into start and end points and slides the units between them.
 * `Slide` switches colliders off before the first step and on again after the last, which
 * `GoalKeeperController` reads as a sign of walking.
 */
#include "game/soccer/match/TeamController.h"

#include "engine/physics/Rigidbody.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/Glide.h"

namespace pelvaro {

using namespace engine;

void TeamController::ChangeFormation(const Team& team, int formation, int direction, float speed) {
  std::vector<Way> ways;
  for (int unit = 0; unit < std::ssize(team); ++unit) {
    const Vec3 slot = FormationManager::GetPositionInFormation(formation, unit);
    const Vec3 from{Vec2{team[unit]->LocalPosition()}, FormationManager::kFixedZ};
    ways.push_back(
        {team[unit], from, {slot.x * static_cast<float>(direction), slot.y, FormationManager::kFixedZ}});
  }
  StartRoutine(Slide(std::move(ways), speed));
}

void TeamController::GoToPosition(const Team& team, Vec3 destination, float speed) {
  // `at` throws for an empty team.
  Object& unit = *team.at(0);
  Log::Info("{} position is fixed.", unit.Name());
  const Vec3 from = unit.LocalPosition();
  // Only x and y come from the spot; the unit keeps its own z.
  StartRoutine(Slide({{unit, from, {Vec2{destination}, from.z}}}, speed));
}

// Takes the list by value, since the routine goes on after its caller has returned.
Routine TeamController::Slide(std::vector<Way> ways, float speed) {
  for (const Way& way : ways) {
    // Stopped first, so that leftover speed does not work against the slide.
    way.unit->Get<Rigidbody>().Stop();
    way.unit->Get<Collider>().SetEnabled(false);
  }
  co_await Glide(speed, [&](float share) {
    for (const Way& way : ways) way.unit->SetLocalPosition(glm::mix(way.from, way.to, share));
  });
  for (const Way& way : ways) way.unit->Get<Collider>().SetEnabled(true);
}

}  // namespace pelvaro
