#include "engine/render/flat/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/KeptShapes.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/CellCopy.h"

namespace engine {
namespace {

/// Beyond any screen: the half size of a shape that has no edge.
constexpr float kEdgeless = 1e5f;
/// The side of the squares in which a kept picture is drawn again.
constexpr int kKeptCellPixels = 32;

/// The same for all corners of a quad. The shader's comment says how it reads them.
struct Look {
  Vec4 shape{kEdgeless, kEdgeless, 0, 0};
  Vec4 edge{0};
};

struct Vertex {
  Vec4 position;
  Vec4 uvAndPoint;
  Look look;
  Rgba8 color;
};

struct Quad {
  Rect rect;
  Rect uv;
  Color top;
  Color bottom;
  Look look;
  /// Left out: the inside of a rim, which would only be shaded to nothing.
  Rect hole;
};

using Polygon = std::vector<Vec2>;

std::size_t LookOf(std::span<const Vertex> corners) {
  return std::hash<std::string_view>{}({reinterpret_cast<const char*>(corners.data()), corners.size_bytes()});
}

bool Overlaps(const Rect& clip, const PixelRect& pixels, Vec2 size) {
  const Vec2 low = (clip.min * 0.5f + 0.5f) * size;
  const Vec2 high = (clip.max * 0.5f + 0.5f) * size;
  // As wide a margin as the cells were marked with.
  constexpr float kMargin = 2;
  return low.x - kMargin < static_cast<float>(pixels.max.x) &&
         high.x + kMargin > static_cast<float>(pixels.min.x) &&
         low.y - kMargin < static_cast<float>(pixels.max.y) &&
         high.y + kMargin > static_cast<float>(pixels.min.y);
}

void Clip(Polygon& polygon, const Painter::Cut& cut) {
  const auto beyond = [&](Vec2 point) { return glm::dot(cut.normal, point) - cut.offset; };
  if (std::ranges::none_of(polygon, [&](Vec2 point) { return beyond(point) > 0; })) return;
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float a = beyond(from), b = beyond(to);
    if (a <= 0) kept.push_back(from);
    if ((a <= 0) != (b <= 0)) kept.push_back(Lerp(from, to, a / (a - b)));
  }
  polygon = std::move(kept);
}

}  // namespace

struct Painter::Batch {
  explicit Batch(Painter& painter) : painter(painter), atlas([this] { BeforeAtlasReset(); }) {
    buffer.Bind();
    layout.Feed({0, 4, sizeof(Vertex), offsetof(Vertex, position)});
    layout.Feed({1, 4, sizeof(Vertex), offsetof(Vertex, uvAndPoint)});
    layout.Feed({2, 4, sizeof(Vertex), offsetof(Vertex, look) + offsetof(Look, shape)});
    layout.Feed({3, 4, sizeof(Vertex), offsetof(Vertex, look) + offsetof(Look, edge)});
    layout.Feed({4, 4, sizeof(Vertex), offsetof(Vertex, color), gl::Attribute::Type::UnitByte});
  }

  void ClipToWindow() {
    const Mat4& m = painter.toPlane;
    for (int axis = 0; axis < 2; ++axis) {
      const Vec2 along{m[0][axis], m[1][axis]};
      Clip(polygon, {along, painter.window.max[axis] - m[3][axis]});
      Clip(polygon, {-along, m[3][axis] - painter.window.min[axis]});
    }
  }

  void Add(Quad quad) {
    const Rect& rect = quad.rect;
    if (rect.IsEmpty() || std::max(quad.top.a, quad.bottom.a) * painter.opacity <= 0) return;
    quad.look.edge.w = painter.grey ? 1 : 0;
    const Rect& hole = quad.hole;
    if (hole.IsEmpty()) return AddPart(quad, rect);
    AddPart(quad, {{rect.min.x, hole.max.y}, rect.max});
    AddPart(quad, {rect.min, {rect.max.x, hole.min.y}});
    AddPart(quad, {{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    AddPart(quad, {{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}});
  }

  /// A part of a quad, shaded as the whole would be.
  void AddPart(const Quad& quad, const Rect& part) {
    const Rect& rect = quad.rect;
    polygon = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    for (const Cut& cut : painter.cuts) Clip(polygon, cut);
    ClipToWindow();

    const auto vertexAt = [&](Vec2 point) {
      const Vec2 share = (point - rect.min) / rect.Size();
      const Color color = quad.bottom.MixedWith(quad.top, share.y);
      return Vertex{painter.toClip * (painter.toPlane * Vec4{point, 0, 1}),
                    {quad.uv.min + quad.uv.Size() * Vec2{share.x, 1 - share.y}, point - rect.Centre()},
                    quad.look,
                    Rgba8::From(color.WithAlpha(color.a * painter.opacity))};
    };
    const std::size_t first = vertices.size();
    for (std::size_t i = 2; i < polygon.size(); ++i) {
      for (const Vec2& point : {polygon[0], polygon[i - 1], polygon[i]}) vertices.push_back(vertexAt(point));
    }
    Reached({vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end()});
    if (vertices.size() > first) parts.push_back({first, vertices.size(), reach.back()});
  }

  void Reached(std::span<const Vertex> part) {
    if (part.empty()) return;
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : part) {
      const Vec4& at = vertex.position;
      // Behind the eye a triangle may reach anywhere.
      if (at.w <= 0) {
        rect = {Vec2(-1), Vec2(1)};
        break;
      }
      rect = {glm::min(rect.min, Vec2(at) / at.w), glm::max(rect.max, Vec2(at) / at.w)};
    }
    reach.push_back(rect);
  }

  /// Draws vertices into the bound framebuffer: all of them, or the ranges given, each in its own rectangle.
  void Send(const std::vector<Vertex>& sent, std::span<const std::pair<PixelRect, GLsizei>> rectangles = {}) {
    if (sent.empty()) return;
    painter.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    atlas.Bind();
    layout.Bind();
    buffer.Upload(sent);
    if (rectangles.empty()) {
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sent.size()));
    } else {
      glEnable(GL_SCISSOR_TEST);
      GLint first = 0;
      for (const auto& [rectangle, count] : rectangles) {
        const glm::ivec2 size = rectangle.max - rectangle.min;
        glScissor(rectangle.min.x, rectangle.min.y, size.x, size.y);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
      }
      glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }

  void ForgetSent() {
    vertices.clear();
    parts.clear();
  }

  /// The shapes not yet sent, as a kept picture tells them apart.
  void NoteShapes() {
    for (const Part& part : parts) {
      kept.now.push_back(
          {LookOf(std::span(vertices).subspan(part.first, part.end - part.first)), part.reach});
    }
  }

  /// The letters and pictures drawn so far must be sent before their texture is emptied. A kept picture is
  /// then drawn whole in this frame.
  void BeforeAtlasReset() {
    if (!kept.active) {
      Send(vertices);
      ForgetSent();
      return;
    }
    kept.picture->Bind();
    if (!std::exchange(kept.whole, true)) ClearKept({});
    NoteShapes();
    Send(vertices);
    ForgetSent();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(kept.target));
  }

  /// Empties the rectangles of the bound kept picture, or all of it.
  static void ClearKept(std::span<const PixelRect> rectangles) {
    glClearColor(0, 0, 0, 0);
    if (rectangles.empty()) {
      glClear(GL_COLOR_BUFFER_BIT);
      return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& rectangle : rectangles) {
      const glm::ivec2 size = rectangle.max - rectangle.min;
      glScissor(rectangle.min.x, rectangle.min.y, size.x, size.y);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  /// Draws again the marked cells of the bound kept picture, with every shape that reaches into them.
  void Redraw(const MarkedCells& changed) {
    const std::vector<PixelRect> rectangles = changed.Rectangles();
    if (rectangles.empty()) return;
    ClearKept(rectangles);
    const Vec2 size(kept.picture->Width(), kept.picture->Height());
    std::vector<Vertex> redrawn;
    std::vector<std::pair<PixelRect, GLsizei>> counts;
    for (const PixelRect& rectangle : rectangles) {
      const std::size_t before = redrawn.size();
      for (const Part& part : parts) {
        if (!Overlaps(part.reach, rectangle, size)) continue;
        redrawn.insert(redrawn.end(), vertices.begin() + static_cast<std::ptrdiff_t>(part.first),
                       vertices.begin() + static_cast<std::ptrdiff_t>(part.end));
      }
      counts.emplace_back(rectangle, static_cast<GLsizei>(redrawn.size() - before));
    }
    Send(redrawn, counts);
  }

  struct Part {
    std::size_t first = 0;
    std::size_t end = 0;
    Rect reach;
  };

  /// A picture of shapes kept from frame to frame, with the shapes it shows.
  struct Kept {
    std::optional<gl::Framebuffer> picture;
    std::vector<KeptShape> before;
    std::vector<KeptShape> now;
    /// The framebuffer bound when it was begun.
    GLint target = 0;
    std::size_t reachBefore = 0;
    bool active = false;
    /// Drawn whole in this frame.
    bool whole = false;
    CellCopy copy;
  };

  Painter& painter;
  Atlas atlas;
  gl::Program program{"flat"};
  gl::VertexArray layout;
  gl::Buffer buffer{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::EveryFrame};
  std::vector<Vertex> vertices;
  /// Of the vertices, one for each shape.
  std::vector<Part> parts;
  Polygon polygon;
  std::vector<Rect> reach;
  Kept kept;
};

Painter::Painter() : _batch(std::make_unique<Batch>(*this)) {}
Painter::~Painter() = default;

void Painter::DrawRounded(const Rounded& shape) {
  if (shape.rect.IsEmpty()) return;
  const Vec2 half = shape.rect.Size() / 2.0f;
  const float margin = shape.softness / 2 + 1 / pixelsPerUnit;
  const float radius = std::min({shape.radius, half.x, half.y});
  // Deeper inside than the rim, the corners and the blur reach, a rim covers nothing.
  const float bare = std::max(radius, shape.rim) + shape.softness + 2 / pixelsPerUnit;
  const Rect hole = shape.rim > 0 ? Rect{shape.rect.min + bare, shape.rect.max - bare} : Rect{};
  _batch->Add({{shape.rect.min - margin, shape.rect.max + margin},
               _batch->atlas.White().uv,
               shape.top,
               shape.bottom,
               {{half, radius, shape.softness}, {shape.rim, 0, 0, 0}},
               hole});
}

void Painter::DrawPicture(const Sprite& sprite, const Rect& rect, Color tint, bool stretch) {
  const Vec2 room = rect.Size();
  const Atlas::Cell cell = _batch->atlas.Picture(sprite, std::max(room.x, room.y) * pixelsPerUnit);
  if (cell.pixels.x == 0) return;
  const Vec2 size = stretch ? room : cell.pixels * std::min(room.x / cell.pixels.x, room.y / cell.pixels.y);
  _batch->Add({Rect::Around(rect.Centre(), size), cell.uv, tint, tint});
}

void Painter::DrawLetter(char32_t character, Weight weight, Vec2 pen, float size, Color color, float grow) {
  const Atlas::Cell cell = _batch->atlas.Letter(character, weight);
  const float unit = size / Fonts::kPixelsPerEm;
  const float reach = Atlas::kLetterReach * unit;
  grow = std::min(grow, reach * 0.9f);

  // Only as much of the field around the letter as its outline needs.
  const float spare = std::max(0.0f, reach - grow - 2 / pixelsPerUnit);
  const Vec2 topLeft = pen + Fonts::Current().Measure(character, weight).corner * size + Vec2{-reach, reach};
  const Vec2 extent = cell.pixels * unit;
  const Vec2 uvSpare = cell.uv.Size() * (spare / extent);
  _batch->Add({{Vec2{topLeft.x, topLeft.y - extent.y} + spare, Vec2{topLeft.x + extent.x, topLeft.y} - spare},
               {cell.uv.min + uvSpare, cell.uv.max - uvSpare},
               color,
               color,
               {.edge = {0, 2 * reach, grow, 0}}});
}

void Painter::Flush() {
  if (_batch->kept.active) return;
  _batch->Send(_batch->vertices);
  _batch->ForgetSent();
}

void Painter::BeginKept(int width, int height) {
  Flush();
  Batch::Kept& kept = _batch->kept;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &kept.target);
  kept.active = true;
  kept.reachBefore = _batch->reach.size();
  kept.now.clear();
  if (kept.picture && kept.picture->Matches(width, height, gl::Framebuffer::Kind::Color)) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(kept.target));
    return;
  }
  // A new picture holds nothing that can be kept.
  kept.picture.emplace(width, height, gl::Framebuffer::Kind::Color);
  kept.before.clear();
  kept.whole = true;
  Batch::ClearKept({});
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(kept.target));
}

void Painter::EndKept() {
  Batch& batch = *_batch;
  Batch::Kept& kept = batch.kept;
  kept.picture->Bind();
  batch.NoteShapes();
  if (kept.whole) {
    batch.Send(batch.vertices);
  } else {
    MarkedCells changed(kept.picture->Width(), kept.picture->Height(), kKeptCellPixels);
    MarkChanges(kept.before, kept.now, changed);
    batch.Redraw(changed);
  }
  batch.ForgetSent();
  // Only what is drawn over a camera's picture is asked where it fell.
  batch.reach.resize(kept.reachBefore);

  kept.before = std::move(kept.now);
  kept.now.clear();
  kept.active = false;
  kept.whole = false;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(kept.target));
}

void Painter::LayKept() {
  Batch::Kept& kept = _batch->kept;
  if (!kept.picture) return;
  MarkedCells shown(kept.picture->Width(), kept.picture->Height(), kKeptCellPixels);
  for (const KeptShape& shape : kept.before) shown.Mark(shape.reach);
  glViewport(0, 0, kept.picture->Width(), kept.picture->Height());
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  kept.copy.Lay(shown, kept.picture->Picture());
  glDisable(GL_BLEND);
}

std::vector<Rect> Painter::TakeReach() { return std::exchange(_batch->reach, {}); }

}  // namespace engine
