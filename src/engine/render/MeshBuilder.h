#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Figure.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The sides of a box, to be combined with `|`. Front is +z, the way a model faces.
struct Sides {
  enum : unsigned {
    kLeft = 1,
    kRight = 2,
    kBottom = 4,
    kTop = 8,
    kBack = 16,
    kFront = 32,
    kWalls = kLeft | kRight | kBack | kFront,
    kNoBottom = kWalls | kTop,
    kAll = kNoBottom | kBottom,
  };
};

/// Which ends of a shape drawn from one end to another are closed. An end that lies against or inside
/// something else cannot be seen, and its triangles would be paid for in every frame.
enum class Ends { Both, OnlyTo };

/// Makes a flat-shaded mesh out of coloured shapes. Calls chain:
///
///     MeshBuilder cart;
///     cart.BevelBox({0, 1, 0}, {2, 1, 3}, 0.1f, kYellow).MirrorX([&] {
///       cart.Cylinder({0.9f, 0.5f, 1}, {1.2f, 0.5f, 1}, 0.5f, kTyre);
///     });
///     cart.Push({0, 1.5f, -1}, {-20, 0, 0}).Block({0, 0, 0}, {1, 1, 0.2f}, kSeat).Pop();
///     object.Add<Model>(cart.Build());
///
/// Triangles are what a frame costs, so each shape says how many it makes. A texture lies once across a
/// `Quad`, `Plane` or `Panel`, and once per unit of length on everything else.
class MeshBuilder {
 public:
  // Solids.

  /// 2 triangles a side.
  MeshBuilder& Box(Vec3 centre, Vec3 size, Color color, unsigned sides = Sides::kAll);
  /// A box with no bottom that stands on `base`. 10 triangles.
  MeshBuilder& Block(Vec3 base, Vec3 size, Color color);
  /// A box with its edges cut off. 44 triangles.
  MeshBuilder& BevelBox(Vec3 centre, Vec3 size, float bevel, Color color);
  /// A block with its top edges cut off. 18 triangles.
  MeshBuilder& BevelBlock(Vec3 base, Vec3 size, float bevel, Color color);
  /// A block whose top has its own width and depth and may be shifted: a cab, a hip roof, a pyramid. At most
  /// 10 triangles.
  MeshBuilder& Taper(Vec3 base, Vec3 size, Vec2 topSize, Color color, Vec2 topShift = {0, 0});
  /// A ramp that stands on `base` and rises towards +z. 6 triangles.
  MeshBuilder& Wedge(Vec3 base, Vec3 size, Color color);
  /// A gabled roof that stands on `base`, with its ridge along x. 6 triangles.
  MeshBuilder& Roof(Vec3 base, Vec3 size, Color color);
  /// A box from one point to another, `section` wide and high. 12 triangles.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, Color color);
  /// About 4 triangles a side.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides = 10,
                        Ends ends = Ends::Both);
  /// A cylinder with a radius for each end; 0 makes a tip.
  MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 10,
                    Ends ends = Ends::Both);
  /// 20 triangles at detail 0, 80 at 1, 320 at 2.
  MeshBuilder& Sphere(Vec3 centre, float radius, Color color, int detail = 1);
  MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, Color color, int detail = 1);
  /// An uneven ellipsoid, the same for the same seed: a rock, a clod, a tree's crown.
  MeshBuilder& Lump(Vec3 centre, Vec3 radii, Color color, unsigned seed, int detail = 0,
                    float roughness = 0.2f);
  /// Turns a profile of (radius, height) points about the upright through `base`. The profile runs upwards on
  /// the outside; an end at radius 0 is closed. 2 triangles for each side and stretch.
  MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 10);
  /// A floor plan of (x, z) points, raised from one height to another.
  MeshBuilder& ExtrudeY(const Figure& plan, float fromY, float toY, Color color, Ends ends = Ends::Both);
  /// A side view of (z, y) points, drawn out across x: a car's body, a track, a blade.
  MeshBuilder& ExtrudeX(const Figure& side, float fromX, float toX, Color color, Ends ends = Ends::Both);
  /// A front view of (x, y) points, drawn out along z: a gable, an arch, a star.
  MeshBuilder& ExtrudeZ(const Figure& front, float fromZ, float toZ, Color color);

  // Surfaces, which show from one side only.

  /// The corners run clockwise when seen from the front.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  /// Clockwise from the top left of its texture.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  /// A flat convex figure that faces `outward`, whichever way its corners run.
  MeshBuilder& Face(const std::vector<Vec3>& corners, Vec3 outward, Color color);
  /// A rectangle that faces up; `size` is along x and z.
  MeshBuilder& Plane(Vec3 centre, Vec2 size, Color color);
  /// An upright rectangle: a window, a sign, a picture.
  MeshBuilder& Panel(Vec3 centre, Vec2 size, Color color, Vec3 outward = {0, 0, -1});
  /// A figure of (x, z) points that faces up.
  MeshBuilder& Polygon(const Figure& plan, float y, Color color);
  MeshBuilder& Disc(Vec3 centre, float radius, Color color, int sides = 16);
  MeshBuilder& Ring(Vec3 centre, float innerRadius, float outerRadius, Color color, int sides = 24);
  /// A band along a line that faces up, with mitred bends: a road, a marking. With a `height` it stands that
  /// far above the line on walls: a kerb, a hedge. A line that ends where it began is a loop.
  MeshBuilder& Strip(const std::vector<Vec3>& line, float width, Color color, float height = 0);

  /// A copy of another mesh, with its colours multiplied by `tint`.
  MeshBuilder& Append(const Mesh& mesh, Color tint = kWhite);

  // Placing.

  /// Scales, turns (in degrees) and moves all that follows, until the matching `Pop`. Pushes nest.
  MeshBuilder& Push(Vec3 position, Vec3 degrees = {0, 0, 0}, Vec3 scale = {1, 1, 1});
  MeshBuilder& PushMatrix(const Mat4& matrix);
  MeshBuilder& Pop();
  /// Runs `shapes` twice: as they are, and mirrored.
  MeshBuilder& MirrorX(const std::function<void()>& shapes);
  MeshBuilder& MirrorZ(const std::function<void()>& shapes);
  /// Runs `shapes` `count` times, turned evenly about y.
  MeshBuilder& Around(int count, const std::function<void()>& shapes);

  // Finishing.

  /// Shades the spheres, cylinders, cones and lathes that follow as round, not faceted.
  MeshBuilder& Smooth(bool smooth = true);
  /// Gives every vertex made so far a new colour.
  MeshBuilder& Recolor(const std::function<Color(Vec3 position, Vec3 normal, Color color)>& colorAt);
  /// Darkens all made so far towards its lowest point, which settles a model on the ground.
  MeshBuilder& ShadeFoot(float height, float darkness = 0.12f);

  int TriangleCount() const { return _mesh.TriangleCount(); }
  MeshPtr Build() const;

 private:
  /// A convex figure in the current space, clockwise from its front. Normals and texture coordinates are
  /// optional, one for each corner.
  void AddFace(std::span<const Vec3> corners, Color color, std::span<const Vec3> normals = {},
               std::span<const Vec2> uvs = {});
  void AddWalls(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Color color);
  void AddCap(const Figure& plan, float y, bool facesUp, Color color);
  MeshBuilder& Mirror(Vec3 scale, const std::function<void()>& shapes);
  const Mat4& Matrix() const { return _stack.back(); }

  Mesh _mesh;
  std::vector<Mat4> _stack{Mat4(1)};
  bool _smooth = false;
};

}  // namespace engine
