#include "art/city/bricks/BrickMesh.h"

#include <algorithm>
#include <array>

#include "art/city/bricks/BrickSheet.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;
constexpr int kTallestPane = 5;
constexpr int kTallestDoor = 8;
constexpr float kPaneWidth = 2.6f;
/// Lighter tops keep the steps of a roof apart.
constexpr float kTopSheen = 0.07f;

/// One of the ways a face can look, with the axes that run across it and up it.
struct Side {
  Cell normal;
  int across;
  int up;
  /// Whether `across` runs from right to left for someone who looks at it.
  bool mirrored;
};

const std::array<Side, 5> kSides{{{{0, 1, 0}, kX, kZ, false},
                                  {{0, 0, -1}, kX, kY, false},
                                  {{1, 0, 0}, kZ, kY, false},
                                  {{0, 0, 1}, kX, kY, true},
                                  {{-1, 0, 0}, kZ, kY, true}}};

int LongestRun(Finish finish) {
  switch (finish) {
    case Finish::Window: return kTallestPane;
    case Finish::Door: return kTallestDoor;
    case Finish::Slats: return BrickSheet::kPictureRows;
    default: return BrickSheet::kLongestRun;
  }
}

/// The piece of the sheet for a face: `min` at its lower left, `max` at its upper right, in cells.
Rect SheetPiece(Finish finish, const Side& side, Cell first, Vec2 size) {
  const float column = static_cast<float>(first[side.across]);
  const auto pictures = [&](int row) {
    const float count = std::max(1.0f, std::round(size.x / kPaneWidth));
    return Rect{{0, row + BrickSheet::kPictureRows}, {count * BrickSheet::kPictureColumns, row}};
  };
  const auto pattern = [&](float row) { return Rect{{column, row + size.y}, {column + size.x, row}}; };
  const bool isTop = side.normal.y > 0;
  switch (finish) {
    case Finish::Window: return pictures(BrickSheet::kPane);
    case Finish::Door: return pictures(BrickSheet::kLeaf);
    case Finish::Slats: return pattern(BrickSheet::kSlats);
    case Finish::Smooth: return {{0, BrickSheet::kPlain}, {0, BrickSheet::kPlain}};
    case Finish::Brick: break;
  }
  if (isTop) return {{column, BrickSheet::kStuds}, {column + size.x, BrickSheet::kStuds + size.y}};
  // The bond carries on from one face to the next.
  return pattern(static_cast<float>(BrickSheet::kCourses + (first.y + static_cast<int>(size.y)) % 2));
}

class Mesher {
 public:
  explicit Mesher(const Brickwork& bricks)
      : _bricks(bricks), _covered(bricks.IndexOf({0, bricks.Courses(), 0})) {}

  Mesh Run() {
    for (int y = 0; y < _bricks.Courses(); ++y) {
      for (int z = 0; z < _bricks.Size().z; ++z) {
        for (int x = 0; x < _bricks.Size().x; ++x) CoverCell({x, y, z});
      }
    }
    return {std::move(_vertices), std::move(_indices)};
  }

 private:
  void CoverCell(Cell cell) {
    const int code = _bricks.CodeAt(cell);
    if (code == 0) return;
    for (int side = 0; side < std::ssize(kSides); ++side) {
      if (IsBare(cell, side, code)) CoverFrom(cell, side, code);
    }
  }

  bool IsBare(Cell cell, int side, int code) const {
    return _bricks.CodeAt(cell) == code && !_bricks.IsSolid(cell + kSides[side].normal) &&
           (_covered[_bricks.IndexOf(cell)] >> side & 1) == 0;
  }

  /// Makes the widest face that begins at `first`, and then the tallest of that width.
  void CoverFrom(Cell first, int side, int code) {
    const auto cellAt = [&](int across, int up) {
      Cell cell = first;
      cell[kSides[side].across] += across;
      cell[kSides[side].up] += up;
      return cell;
    };
    int width = 1;
    while (IsBare(cellAt(width, 0), side, code)) ++width;

    const auto isRowBare = [&](int up) {
      for (int across = 0; across < width; ++across) {
        if (!IsBare(cellAt(across, up), side, code)) return false;
      }
      return true;
    };
    const Paint paint = _bricks.PaintAt(first);
    int height = 0;
    for (; height < LongestRun(paint.finish) && isRowBare(height); ++height) {
      for (int across = 0; across < width; ++across)
        _covered[_bricks.IndexOf(cellAt(across, height))] |= 1 << side;
    }
    AddFace(kSides[side], first, {width, height}, paint);
  }

  void AddFace(const Side& side, Cell first, Vec2 size, Paint paint) {
    const Rect piece = SheetPiece(paint.finish, side, first, size);
    const Rgba8 color = Rgba8::From(side.normal.y > 0 ? paint.color.Lighter(kTopSheen) : paint.color);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
      if (side.mirrored) corner.x = 1 - corner.x;
      Vec3 point = first + glm::max(side.normal, 0);
      point[side.across] += corner.x * size.x;
      point[side.up] += corner.y * size.y;
      const Vec2 onSheet = piece.min + piece.Size() * corner;
      _vertices.push_back({_bricks.ToLocal(point), side.normal, BrickSheet::Uv(onSheet.x, onSheet.y), color});
    }
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  const Brickwork& _bricks;
  /// For each cell, a bit for each side that has its face.
  std::vector<std::uint8_t> _covered;
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace

Mesh MeshOf(const Brickwork& bricks) { return Mesher(bricks).Run(); }

Mesh WithoutPattern(const Mesh& mesh) {
  std::vector<MeshVertex> vertices = mesh.Vertices();
  for (MeshVertex& vertex : vertices) vertex.uv = BrickSheet::Uv(0, BrickSheet::kPlain);
  return {std::move(vertices), mesh.Indices()};
}

}  // namespace pelvaro
