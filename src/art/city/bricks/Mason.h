#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "art/city/Props.h"
#include "art/city/bricks/Facade.h"

namespace pelvaro {

/// A building and its grounds, in the space of its lot.
struct BuildingDesign {
  struct Placed {
    Prop prop = Prop::Tree;
    engine::Vec3 position{0};
    engine::Vec3 scale{1};
    float turn = 0;
    engine::Color tint;
  };

  /// The bricks, the paving and the trim together.
  engine::MeshPtr FinishedMesh() const;

  Brickwork bricks;
  /// Paving, flags, clocks and whatever else is too fine for bricks.
  engine::MeshPtr trim;
  std::vector<Placed> props;
  /// Where a windmill's sails turn.
  std::optional<engine::Vec3> sailHub;
};

/// The vocabulary that buildings are written in. Everything is measured in cells from the lot's south-west
/// corner, and shapes are solid: only their skin becomes stones.
class Mason {
 public:
  enum class Ridge { AlongX, AlongZ };
  /// A roof climbs `rise` courses in a step that is `run` cells deep.
  struct Pitch {
    int rise;
    int run;
  };
  static constexpr Pitch kGentle{1, 2};
  static constexpr Pitch kEven{1, 1};
  static constexpr Pitch kSteep{2, 1};

  /// In world units.
  explicit Mason(engine::Vec2 lotSize);
  BuildingDesign Finish();

  // Walls. Those that answer a block answer the one they made.
  Block Box(Block block, Paint paint);
  void Carve(Block block);
  /// Repaints one course of a block, or its four corners.
  void Band(Block block, int course, Paint paint) { Box(block.Course(course), paint); }
  void Corners(Block block, Paint paint);
  /// The outermost cells of a block.
  void Rim(Block block, Paint paint);
  /// A tower that is round about (x, z), or a cone when its radii differ.
  Block Round(engine::Vec2 centre, int y, int height, float radius, float topRadius, Paint paint);
  /// Paints the cells of `bounds` for which there is an answer, asking with the middle of each.
  void Sculpt(Block bounds, const std::function<std::optional<Paint>(engine::Vec3)>& paintAt);

  // Roofs, which stand on the block they are given.
  void Gable(Block walls, Ridge ridge, engine::Color tiles, Paint gable, Pitch pitch = kEven);
  /// Answers its last step, which is a flat top when `steps` ends it early.
  Block Hip(Block walls, engine::Color tiles, Pitch pitch = kEven, int steps = 99);
  /// A deck behind a parapet; answers the deck.
  Block Flat(Block walls, Paint parapet, Paint deck);
  void Vault(Block walls, Ridge ridge, int height, Paint skin, Paint ends);
  void Dome(engine::Vec2 centre, int y, float radius, float height, Paint paint);
  void Battlements(Block walls, Paint paint);

  Facade South(Block block) { return {_design.bricks, trim, block, Facade::Side::South}; }
  Facade East(Block block) { return {_design.bricks, trim, block, Facade::Side::East}; }

  // What appears with the finished look.
  void Flag(engine::Vec3 foot, engine::Color color, float height = 6);
  void Sails(engine::Vec3 hub) { _design.sailHub = _design.bricks.ToLocal(hub); }
  /// Later paving lies over earlier.
  void Pave(engine::Vec2 corner, engine::Vec2 size, engine::Color color);
  void Place(Prop prop, std::initializer_list<engine::Vec2> places);
  void Hedge(engine::Vec2 corner, engine::Vec2 size);
  /// A vehicle or a bench that faces south, or is turned from there.
  void Park(Prop prop, engine::Vec2 place, engine::Color tint = engine::kWhite, float turn = 0);

  /// Also in cells.
  engine::MeshBuilder trim;

 private:
  struct Paving {
    engine::Rect area;
    int layer = 0;
  };

  BuildingDesign _design;
  std::vector<Paving> _pavings;
};

}  // namespace pelvaro
