/*
 * Casts a camera ray through a pixel and cuts it with the plane z = `zOffset`, in the space of the
 * owner's parent.
 */
#include "game/soccer/match/MouseFollow.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace pelvaro {

using namespace engine;

Vec3 MouseFollow::TablePoint(Vec2 screen) const {
  const Object& table = *Owner().Parent();
  const Ray ray = cam->ScreenToRay(screen);
  const Vec3 origin = table.ToLocal(ray.origin);
  const Vec3 direction = glm::conjugate(table.Rotation()) * ray.direction;
  // An origin at z 9.5 with a direction z of -1 needs 10 steps to reach -0.5. The ray must not run
  // parallel to the table.
  return {Vec2{origin + direction * ((zOffset - origin.z) / direction.z)}, zOffset};
}

void MouseFollow::OnFrame() { Owner().SetLocalPosition(TablePoint(Input::Current().Position())); }

}  // namespace pelvaro
