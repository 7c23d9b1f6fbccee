#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace pelvaro {

// All of these lie in the x-y plane and are seen looking along z. A disc and the ball have their origin at
// the ball's height above the ground.

/// The models of one team's discs, made once and shared by all five.
class DiscKit {
 public:
  DiscKit(int team, engine::Color kit);

  /// `turn` is how far the view is turned about z, so that the flag stands upright in it.
  void Dress(engine::Object& unit, float turn) const;
  /// The dashed ring of a disc that may move.
  engine::Object& AddRing(engine::Object& unit) const;

 private:
  engine::MeshPtr _disc;
  engine::MeshPtr _flagPanel;
  engine::MeshPtr _ring;
  engine::MaterialPtr _flag;
  engine::MaterialPtr _glow;
};

engine::Object& AddBallLook(engine::Object& ball);

/// The parts of the aim guide, to be scaled by up to ten. The arrow points along -x and ends at `kArrowTip`;
/// the dotted line runs along +x.
inline constexpr float kArrowTip = -0.52f;
engine::Object& AddAimArrow(engine::Object& table, std::string name);
engine::Object& AddAimCircle(engine::Object& table, std::string name);
engine::Object& AddAimLine(engine::Object& table, std::string name);

/// Hidden; showing it fires a burst towards the viewer and along `x`.
engine::Object& AddConfetti(engine::Object& table, engine::Vec3 position, float x);

}  // namespace pelvaro
