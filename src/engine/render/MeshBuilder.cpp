/*
 * Builds a mesh from shapes, face by face. Shapes are laid out in a local space, set by the
 * matrices pushed and not yet popped, and larger shapes are put together from smaller ones. Their
 * faces end in AddFace, which applies the matrix, finds normals and uvs and writes to the mesh;
 * Append alone adds ready triangles. The order of calls counts: Smooth affects curved shapes added
 * after it, while Recolor and ShadeFoot change only what is there already.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/render/Scatter.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
/// A smooth lathe keeps a crease where the cosine between two stretches is below this.
constexpr float kCreaseCosine = 0.6f;
/// A mitre reaches at most this many half widths from a sharp bend.
constexpr float kMitreLimit = 3;

using Triple = std::array<Vec3, 3>;

/// Points out of the front of a flat figure, and is twice as long as its area.
Vec3 AreaVector(std::span<const Vec3> corners) {
  Vec3 sum(0);
  for (std::size_t i = 2; i < corners.size(); ++i) {
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum;
}

// Looks along the normal's largest axis and uses the other two as uv, so that one unit of uv is
// one unit of length on a face square to that axis.
Vec2 ProjectedUv(Vec3 position, Vec3 normal) {
  const Vec3 weight = glm::abs(normal);
  if (weight.y >= weight.x && weight.y >= weight.z) return {position.x, -position.z};
  return {weight.x > weight.z ? position.z : position.x, -position.y};
}

/// A space at `from` whose y axis points to `to` and whose x axis is level.
Mat4 Along(Vec3 from, Vec3 to) {
  // The two points must differ, or there is no direction to normalize.
  const Vec3 y = glm::normalize(to - from);
  const Vec3 level = glm::cross(kUp, y);
  // A vertical direction has no level cross product, so x is chosen outright.
  const Vec3 x = glm::length(level) < kTiny ? Vec3(1, 0, 0) : glm::normalize(level);
  return {Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)};
}

/// The corners of a level rectangle, running from x towards z.
std::vector<Vec3> LevelRectangle(Vec3 centre, Vec2 size) {
  // Seen as a face, this order looks down; as a ring for AddWalls, it makes the walls look
  // outward.
  const Vec2 half = size * 0.5f;
  return {centre + Vec3(-half.x, 0, -half.y), centre + Vec3(half.x, 0, -half.y),
          centre + Vec3(half.x, 0, half.y), centre + Vec3(-half.x, 0, half.y)};
}

std::vector<Vec3> AtHeight(const Figure& plan, float y) {
  std::vector<Vec3> points;
  for (const Vec2& point : plan) points.emplace_back(point.x, y, point.y);
  return points;
}

std::vector<Triple> Icosahedron() {
  constexpr int kAround = 5;
  // With height 1/√5 and radius 2/√5 the ring's points have length 1, as 1/5 + 4/5 = 1.
  const float ringHeight = 1 / std::sqrt(5.f);
  const auto ring = [&](int tenth) {
    // Even tenths lie on the upper ring and odd ones on the lower, 36 degrees apart. The remainder
    // makes the last face reuse exactly the first points.
    const float angle = static_cast<float>(tenth % (2 * kAround)) * kPi / kAround;
    return ringHeight * Vec3(2 * std::cos(angle), tenth % 2 == 0 ? 1 : -1, 2 * std::sin(angle));
  };
  std::vector<Triple> faces;
  for (int i = 0; i < 2 * kAround; i += 2) {
    faces.push_back({kUp, ring(i + 2), ring(i)});
    faces.push_back({ring(i), ring(i + 2), ring(i + 1)});
    faces.push_back({ring(i + 1), ring(i + 2), ring(i + 3)});
    faces.push_back({-kUp, ring(i + 1), ring(i + 3)});
  }
  return faces;
}

std::vector<Triple> UnitSphere(int detail) {
  if (detail <= 0) return Icosahedron();
  std::vector<Triple> faces;
  // Splits each face in four and pushes the new corners out to the sphere: 20 faces, then 80, then
  // 320. Neighbours compute the same midpoint for their shared edge.
  for (const auto& [a, b, c] : UnitSphere(detail - 1)) {
    const Vec3 ab = glm::normalize(a + b);
    const Vec3 bc = glm::normalize(b + c);
    const Vec3 ca = glm::normalize(c + a);
    faces.insert(faces.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
  return faces;
}

/// From -1 to 1, and the same for every face that shares the corner.
float Bump(Vec3 direction, unsigned seed) {
  // Rounding to hundredths lets tiny differences fall into one cell. For unit directions the parts
  // run from 28 to 228, so each fits the 8 bits it is packed into below.
  const glm::uvec3 cell(glm::round(direction * 100.f) + 128.f);
  return Scatter(seed, cell.x << 16 | cell.y << 8 | cell.z).Between(-1, 1);
}

/// The (radial, upward) normal of a profile's stretch, or zero when there is no such stretch.
Vec2 StretchNormal(const std::vector<Vec2>& profile, int stretch) {
  if (stretch < 0 || stretch + 1 >= std::ssize(profile)) return Vec2(0);
  const Vec2 step = profile[stretch + 1] - profile[stretch];
  // Turns the step a quarter to the right: a stretch straight up, (0, 1), gets the outward normal
  // (1, 0).
  return glm::length(step) < kTiny ? Vec2(0) : glm::normalize(Vec2(step.y, -step.x));
}

Vec2 Rounded(Vec2 normal, Vec2 neighbour) {
  // The sum is not normalized here, as AddFace does that. A zero neighbour, past the profile's
  // end, leaves the normal alone.
  return glm::dot(normal, neighbour) > kCreaseCosine ? normal + neighbour : normal;
}

Vec3 Revolved(Vec2 point, Vec2 heading) { return {point.x * heading.x, point.y, point.x * heading.y}; }

Vec3 RightOf(Vec3 from, Vec3 to) {
  const Vec3 right = glm::cross(kUp, to - from);
  // A vertical or empty step has no right side and gives zero.
  return glm::length(right) < kTiny ? Vec3(0) : glm::normalize(right);
}

/// The way from a point of a line to the right edge of a band two units wide.
Vec3 Mitre(const std::vector<Vec3>& line, std::size_t at) {
  const std::size_t last = line.size() - 1;
  const bool loop = glm::distance(line.front(), line.back()) < kTiny;
  // In a loop the last point repeats the first, so the neighbour before point 0 is the last but
  // one. At an open end the missing neighbour gives zero, and the other side decides alone.
  const Vec3 before = RightOf(line[at > 0 ? at - 1 : (loop ? last - 1 : 0)], line[at]);
  const Vec3 after = RightOf(line[at], line[at < last ? at + 1 : (loop ? 1 : last)]);
  // The line turns straight back here and the two sides cancel, so there is no mitre to normalize.
  if (glm::length(before + after) < kTiny) return before;
  const Vec3 mitre = glm::normalize(before + after);
  // Lengthens the mitre so that the band keeps its width: a right angle has cosine 0.71 and gives
  // 1.41.
  return mitre / std::max({glm::dot(mitre, before), glm::dot(mitre, after), 1 / kMitreLimit});
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size, Color color, unsigned sides) {
  // A negative size would otherwise turn the faces inside out.
  const Vec3 half = glm::abs(size) * 0.5f;
  for (int side = 0; side < 6; ++side) {
    // Bits 0 to 5 stand for -x, +x, -y, +y, -z and +z.
    if ((sides & 1u << side) == 0) continue;
    const int axis = side / 2;
    const float sign = side % 2 == 0 ? -1.f : 1.f;
    Vec3 middle = centre, u(0), v(0);
    middle[axis] += sign * half[axis];
    // The sign sits on u alone, which makes u cross v point outward on both sides of the axis.
    u[(axis + 1) % 3] = sign * half[(axis + 1) % 3];
    v[(axis + 2) % 3] = half[(axis + 2) % 3];
    AddFace(std::array{middle - u - v, middle + u - v, middle + u + v, middle - u + v}, color);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size, Color color) {
  return Box(base + Vec3(0, size.y / 2, 0), size, color, Sides::kNoBottom);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 centre, Vec3 size, float bevel, Color color) {
  // Half the smallest side at most, so that opposite bevels do not cross.
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  const Vec2 whole(size.x, size.z);
  const Vec2 inner = whole - 2 * bevel;
  // Every ring has eight corners; in the top and bottom ones they meet in pairs.
  const Figure waist = RoundedRectangle(whole, bevel, 1);
  // Radius 0 puts both points of a corner in one place. The rings still match index by index, and
  // AddFace turns the corner quads into triangles.
  const Figure end = RoundedRectangle(inner, 0, 1);
  const float top = size.y / 2;
  Push(centre);
  // With height 2 and bevel 0.5 the rings lie at -1, -0.5, 0.5 and 1.
  AddWalls(AtHeight(end, -top), AtHeight(waist, bevel - top), color);
  AddWalls(AtHeight(waist, bevel - top), AtHeight(waist, top - bevel), color);
  AddWalls(AtHeight(waist, top - bevel), AtHeight(end, top), color);
  return Box({0, 0, 0}, {inner.x, size.y, inner.y}, color, Sides::kTop | Sides::kBottom).Pop();
}

MeshBuilder& MeshBuilder::BevelBlock(Vec3 base, Vec3 size, float bevel, Color color) {
  // Only the top is bevelled, so the bevel may take the whole height but just half the width or
  // depth.
  bevel = std::min({bevel, size.x / 2, size.y, size.z / 2});
  const float wall = size.y - bevel;
  Box(base + Vec3(0, wall / 2, 0), {size.x, wall, size.z}, color, Sides::kWalls);
  return Taper(base + Vec3(0, wall, 0), {size.x, bevel, size.z}, Vec2(size.x, size.z) - 2 * bevel, color);
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec3 size, Vec2 topSize, Color color, Vec2 topShift) {
  const std::vector<Vec3> top = LevelRectangle(base + Vec3(topShift.x, size.y, topShift.y), topSize);
  // Leaves the bottom open. A top without area, as in Roof and Wedge, is dropped by AddFace.
  AddWalls(LevelRectangle(base, {size.x, size.z}), top, color);
  return Face(top, kUp, color);
}

MeshBuilder& MeshBuilder::Wedge(Vec3 base, Vec3 size, Color color) {
  // The top shrinks to a line above the far z edge: that wall stands upright and the slope rises
  // towards it.
  return Taper(base, size, {size.x, 0}, color, {0, size.z / 2});
}

MeshBuilder& MeshBuilder::Roof(Vec3 base, Vec3 size, Color color) {
  return Taper(base, size, {size.x, 0}, color);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
  const float length = glm::distance(from, to);
  if (length < kTiny) return *this;
  // Along the beam's own y axis the box runs from 0 to its length, so its centre is at half.
  return PushMatrix(Along(from, to)).Box({0, length / 2, 0}, {section.x, length, section.y}, color).Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides, Ends ends) {
  return Cone(from, to, radius, radius, color, sides, ends);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides,
                               Ends ends) {
  const float length = glm::distance(from, to);
  if (length < kTiny) return *this;
  // The profile runs from `from` to `to`, upward in this space, which makes the side look outward.
  PushMatrix(Along(from, to)).Lathe({0, 0, 0}, {{fromRadius, 0}, {toRadius, length}}, color, sides);
  // A tip needs no disc.
  if (toRadius > kTiny) Disc({0, length, 0}, toRadius, color, sides);
  // The disc looks up, so a flip of y turns it to face away from the body. AddFace corrects the
  // winding for the mirroring.
  if (ends == Ends::Both && fromRadius > kTiny)
    Push({0, 0, 0}, {0, 0, 0}, {1, -1, 1}).Disc({0, 0, 0}, fromRadius, color, sides).Pop();
  return Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, Color color, int detail) {
  return Ellipsoid(centre, Vec3(radius), color, detail);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Color color, int detail) {
  // With roughness 0 the bumps vanish and the seed has no effect.
  return Lump(centre, radii, color, 0, detail, 0);
}

MeshBuilder& MeshBuilder::Lump(Vec3 centre, Vec3 radii, Color color, unsigned seed, int detail,
                               float roughness) {
  Push(centre, {0, 0, 0}, radii);
  for (const Triple& directions : UnitSphere(detail)) {
    Triple corners = directions;
    // Roughness 0.2 moves a corner to between 0.8 and 1.2 of its distance. Corners shared by faces
    // move alike, so no gaps open.
    for (Vec3& corner : corners) corner *= 1 + roughness * Bump(corner, seed);
    // Smooth shading uses the directions before the bumps; AddFace adapts them to uneven radii.
    AddFace(corners, color, _smooth ? std::span<const Vec3>(directions) : std::span<const Vec3>());
  }
  return Pop();
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
  // Holds sides + 1 points, the last closing the circle, so `side + 1` below needs no wrapping.
  const Figure circle = Arc({0, 0}, 1, 0, 360, sides);
  Push(base);
  // A profile that rises faces outward. Where its radius is 0, two corners of the quad meet and
  // AddFace makes a triangle.
  for (int stretch = 0; stretch + 1 < std::ssize(profile); ++stretch) {
    const Vec2 normal = StretchNormal(profile, stretch);
    const Vec2 lowNormal = Rounded(normal, StretchNormal(profile, stretch - 1));
    const Vec2 highNormal = Rounded(normal, StretchNormal(profile, stretch + 1));
    for (int side = 0; side < sides; ++side) {
      const auto quad = [&](Vec2 low, Vec2 high) {
        return std::array{Revolved(low, circle[side]), Revolved(high, circle[side]),
                          Revolved(high, circle[side + 1]), Revolved(low, circle[side + 1])};
      };
      const std::array normals = quad(lowNormal, highNormal);
      AddFace(quad(profile[stretch], profile[stretch + 1]), color,
              _smooth ? std::span<const Vec3>(normals) : std::span<const Vec3>());
    }
  }
  return Pop();
}

MeshBuilder& MeshBuilder::ExtrudeY(const Figure& plan, float fromY, float toY, Color color, Ends ends) {
  const auto [low, high] = std::minmax(fromY, toY);
  Figure ordered = plan;
  // The walls look outward only if the plan runs from x towards z.
  if (SignedArea(ordered) < 0) std::ranges::reverse(ordered);
  AddWalls(AtHeight(ordered, low), AtHeight(ordered, high), color);
  // Unless both ends are closed, only the one at `toY` is: from 2 to 0 closes the bottom.
  const bool closeFrom = ends == Ends::Both;
  if (closeFrom || toY == high) AddCap(ordered, high, true, color);
  if (closeFrom || toY == low) AddCap(ordered, low, false, color);
  return *this;
}

MeshBuilder& MeshBuilder::ExtrudeX(const Figure& side, float fromX, float toX, Color color, Ends ends) {
  // Sends the figure's first axis to z, its second to y and the extrusion to x. This is a pure
  // rotation.
  const Mat4 planToSide(Vec4(0, 0, 1, 0), Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
  return PushMatrix(planToSide).ExtrudeY(side, fromX, toX, color, ends).Pop();
}

MeshBuilder& MeshBuilder::ExtrudeZ(const Figure& front, float fromZ, float toZ, Color color) {
  // Swaps y and z, which mirrors the space; AddFace makes up for it, so faces still look outward.
  const Mat4 planToFront(Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
  return PushMatrix(planToFront).ExtrudeY(front, fromZ, toZ, color).Pop();
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  AddFace(std::array{a, b, c}, color);
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  // Stretches the texture once over the quad, whatever its size, instead of projecting it.
  AddFace(std::array{a, b, c, d}, color, {}, std::array{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
  return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, Vec3 outward, Color color) {
  // Corners may come in either order; they are reversed when their front looks away from
  // `outward`.
  if (glm::dot(AreaVector(corners), outward) >= 0) {
    AddFace(corners, color);
  } else {
    AddFace(std::vector<Vec3>(corners.rbegin(), corners.rend()), color);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec3 centre, Vec2 size, Color color) {
  const std::vector<Vec3> corners = LevelRectangle(centre, size);
  // Reversed, because LevelRectangle's own order looks down.
  return Quad(corners[3], corners[2], corners[1], corners[0], color);
}

MeshBuilder& MeshBuilder::Panel(Vec3 centre, Vec2 size, Color color, Vec3 outward) {
  // The y axis points into the panel, which leaves x and z to span it. On an upright panel z
  // points down, so uv starts at the top edge.
  const Mat4 space = Along(centre, centre - outward);
  const Vec3 right = Vec3(space[0]) * size.x * 0.5f;
  const Vec3 up = Vec3(space[2]) * size.y * 0.5f;
  return Quad(centre - right - up, centre + right - up, centre + right + up, centre - right + up, color);
}

MeshBuilder& MeshBuilder::Polygon(const Figure& plan, float y, Color color) {
  // Works for concave plans in either direction, as Triangulate orders them itself.
  AddCap(plan, y, true, color);
  return *this;
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, Color color, int sides) {
  // Runs backwards so that the face looks up; the last point only repeats the first.
  Figure circle = Arc({centre.x, centre.z}, radius, 360, 0, sides);
  circle.pop_back();
  AddFace(AtHeight(circle, centre.y), color);
  return *this;
}

MeshBuilder& MeshBuilder::Ring(Vec3 centre, float innerRadius, float outerRadius, Color color, int sides) {
  // A flat profile from the outside in has an upward normal, so the ring looks up.
  return Lathe(centre, {{outerRadius, 0}, {innerRadius, 0}}, color, sides);
}

MeshBuilder& MeshBuilder::Strip(const std::vector<Vec3>& line, float width, Color color, float height) {
  if (line.size() < 2) return *this;
  const Vec3 rise(0, height, 0);
  // A line that ends where it starts is a loop and gets no end walls.
  const bool open = glm::distance(line.front(), line.back()) >= kTiny;
  const auto wall = [&](Vec3 from, Vec3 to) { AddFace(std::array{from, from + rise, to + rise, to}, color); };
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    // Neighbouring pieces use the same mitre at their shared point, so their edges meet.
    const Vec3 near = Mitre(line, i) * width * 0.5f;
    const Vec3 far = Mitre(line, i + 1) * width * 0.5f;
    const Vec3 nearLeft = line[i] - near, nearRight = line[i] + near;
    const Vec3 farLeft = line[i + 1] - far, farRight = line[i + 1] + far;
    AddFace(std::array{nearLeft + rise, farLeft + rise, farRight + rise, nearRight + rise}, color);
    if (height <= 0) continue;
    wall(nearRight, farRight);
    wall(farLeft, nearLeft);
    if (open && i == 0) wall(nearLeft, nearRight);
    if (open && i + 2 == line.size()) wall(farRight, farLeft);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, Color tint) {
  _mesh.Append(mesh, Matrix(), tint);
  return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 degrees, Vec3 scale) {
  return PushMatrix(Compose(position, FromAngles(degrees), scale));
}

MeshBuilder& MeshBuilder::PushMatrix(const Mat4& matrix) {
  // The new matrix acts first, inside the spaces already pushed.
  _stack.push_back(Matrix() * matrix);
  return *this;
}

MeshBuilder& MeshBuilder::Pop() {
  // The bottom entry belongs to the builder and must stay.
  if (_stack.size() == 1) throw std::logic_error("MeshBuilder::Pop without a Push");
  _stack.pop_back();
  return *this;
}

MeshBuilder& MeshBuilder::MirrorX(const std::function<void()>& shapes) { return Mirror({-1, 1, 1}, shapes); }

MeshBuilder& MeshBuilder::MirrorZ(const std::function<void()>& shapes) { return Mirror({1, 1, -1}, shapes); }

MeshBuilder& MeshBuilder::Mirror(Vec3 scale, const std::function<void()>& shapes) {
  // `shapes` runs twice and must pop whatever it pushes, or the final Pop takes the wrong matrix.
  shapes();
  Push({0, 0, 0}, {0, 0, 0}, scale);
  shapes();
  return Pop();
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void()>& shapes) {
  for (int i = 0; i < count; ++i) {
    // A count of 4 gives turns of 0, 90, 180 and 270 degrees. `shapes` must leave the stack as it
    // found it.
    Push({0, 0, 0}, {0, 360.f * float(i) / float(count), 0});
    shapes();
    Pop();
  }
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth) {
  _smooth = smooth;
  return *this;
}

MeshBuilder& MeshBuilder::Recolor(const std::function<Color(Vec3, Vec3, Color)>& colorAt) {
  // Positions and normals are those of the finished mesh, not of the space pushed at the moment.
  for (MeshVertex& vertex : _mesh._vertices) {
    vertex.color = Rgba8::From(colorAt(vertex.position, vertex.normal, vertex.color.ToColor()));
  }
  return *this;
}

MeshBuilder& MeshBuilder::ShadeFoot(float height, float darkness) {
  const float foot = _mesh._bounds.min.y;
  return Recolor([&](Vec3 position, Vec3, Color color) {
    // With height 2 and darkness 0.4 the light is 0.6 at the foot, 0.8 one unit up and 1 from two
    // units on. The height must be above 0.
    const float light = 1 - darkness * (1 - std::clamp((position.y - foot) / height, 0.f, 1.f));
    return color * Color{light, light, light, 1};
  });
}

// Hands out a copy, so the builder can go on without changing the mesh it gave.
MeshPtr MeshBuilder::Build() const { return std::make_shared<Mesh>(_mesh); }

void MeshBuilder::AddFace(std::span<const Vec3> corners, Color color, std::span<const Vec3> normals,
                          std::span<const Vec2> uvs) {
  const glm::mat3 turn(Matrix());
  const bool mirrored = glm::determinant(turn) < 0;
  // The cofactors carry an area vector into the mesh's space.
  const glm::mat3 normalTurn =
      glm::mat3(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1])) *
      (mirrored ? -1.f : 1.f);
  const Vec3 area = normalTurn * AreaVector(corners);
  // Faces without area, such as a roof's top, have no normal and are left out.
  if (glm::length(area) < kTiny * kTiny) return;
  const Vec3 faceNormal = glm::normalize(area);

  std::vector<MeshVertex>& vertices = _mesh._vertices;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Skips a corner that coincides with the next, so a quad with two equal neighbours becomes a
    // triangle.
    if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) < kTiny) continue;
    const Vec3 position(Matrix() * Vec4(corners[i], 1));
    vertices.push_back({position, normals.empty() ? faceNormal : glm::normalize(normalTurn * normals[i]),
                        uvs.empty() ? ProjectedUv(position, faceNormal) : uvs[i], Rgba8::From(color)});
    _mesh._bounds.Include(position);
  }
  // A fan from the first vertex, right for convex faces: five corners give three triangles.
  // Mirrored spaces swap the last two indices to keep the front outside.
  for (std::uint32_t i = first + 2; i < vertices.size(); ++i) {
    _mesh._indices.insert(_mesh._indices.end(), {first, mirrored ? i : i - 1, mirrored ? i - 1 : i});
  }
}

/// Joins two rings of as many corners, each running from x towards z.
void MeshBuilder::AddWalls(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Color color) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const std::size_t next = (i + 1) % lower.size();
    // This order of corners makes the wall look away from the middle of the rings.
    AddFace(std::array{lower[i], upper[i], upper[next], lower[next]}, color);
  }
}

void MeshBuilder::AddCap(const Figure& plan, float y, bool facesUp, Color color) {
  const std::vector<Vec3> points = AtHeight(plan, y);
  for (const auto& [a, b, c] : Triangulate(plan)) {
    // Triangulate's order runs from x towards z, which looks down, so an upward cap swaps the last
    // two corners.
    Triangle(points[a], points[facesUp ? c : b], points[facesUp ? b : c], color);
  }
}

}  // namespace engine
