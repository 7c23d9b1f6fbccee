#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/Quality.h"
#include "engine/render/passes/Backdrop.h"
#include "engine/render/passes/MarkedCells.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SurfacePass.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Kind = gl::Framebuffer::Kind;
using Over = Renderer::Over;
using Overlay = std::function<std::vector<Rect>(const Camera&, Over)>;
using Meanwhile = std::function<void()>;

/// Shaders get a time that wraps, since a float soon grows too coarse for one frame.
constexpr double kShaderTimeWrap = 1000;
/// The side of the squares in which a picture is marked where it was drawn over.
constexpr int kCellPixels = 32;
constexpr GLint kBitsPerChannel = 8;
/// The share of what moves that is sent off before the rest is prepared. Less leaves the driver idle for
/// longer; more leaves less for it to do meanwhile.
constexpr float kFirstPart = 0.4f;

void ResetState(bool depthTest) {
  for (const GLenum test : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER})
    glDisable(test);
  (depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

void Fit(std::optional<gl::Framebuffer>& framebuffer, int width, int height, Kind kind) {
  if (!framebuffer || !framebuffer->Matches(width, height, kind)) framebuffer.emplace(width, height, kind);
}

GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

class Renderer::Passes {
 public:
  void Draw(int width, int height, const Overlay& overlay, const Meanwhile& meanwhile) {
    const GLint target = Integer(GL_DRAW_FRAMEBUFFER_BINDING);
    const std::vector<Camera*> cameras = Camera::Showing();
    stats = {};
    _cache.DropDead();
    ResetState(true);
    if (cameras.empty()) {
      Clear(Sky().horizon, GL_COLOR_BUFFER_BIT);
    } else {
      Fit(_picture, width, height,
          Quality::Current().SmoothEdges() ? Kind::Multisampled : Kind::ColorAndDepth);
      if (!_drawnOver.Matches(width, height)) {
        _drawnOver = MarkedCells(width, height, kCellPixels);
        _drawnOver.MarkAll();
      }
      _drawnBefore = std::exchange(_drawnOver, MarkedCells(width, height, kCellPixels));
      // With one camera, what need not be hidden by the world is drawn after its samples are merged, which
      // costs a quarter, and never has to be taken off the kept picture.
      const bool oneCamera = cameras.size() == 1;
      for (std::size_t i = 0; i < cameras.size(); ++i) {
        DrawCamera(*cameras[i], i, i == 0 ? meanwhile : Meanwhile{});
        if (!overlay) continue;
        for (const Over over : {Over::World, Over::Picture}) {
          if (over == Over::Picture && oneCamera) continue;
          for (const Rect& reach : DrawOverlay(*cameras[i], over, overlay)) _drawnOver.Mark(reach);
        }
      }
      Present(target);
      if (overlay && oneCamera) DrawOverlay(*cameras[0], Over::Picture, overlay);
    }
    stats.meshesHeld = _cache.MeshCount();
    glViewport(0, 0, width, height);
    ResetState(false);
  }

  DrawStats stats;

 private:
  void DrawCamera(const Camera& camera, std::size_t index, const Meanwhile& meanwhile) {
    const float aspect = static_cast<float>(_picture->Width()) / static_cast<float>(_picture->Height());
    SurfacePass::Frame frame{.view = CameraView(camera, aspect),
                             .lighting = Lighting(camera),
                             .softShadows = Quality::Current().SoftShadows(),
                             .time = static_cast<float>(std::fmod(Time::Scaled(), kShaderTimeWrap))};
    Collect(camera, frame.view);
    if (index == _shadows.size()) _shadows.emplace_back(_batcher);
    if (frame.lighting.shadows) {
      frame.shadows = _shadows[index].Draw(frame.view, frame.lighting.toSun, _list.Items(), _visible,
                                           Quality::Current().ShadowTexels());
    }
    if (frame.shadows) stats.shadowTriangles += frame.shadows->triangles;
    if (meanwhile) {
      // Sent off first, so that the driver draws them while this thread is busy.
      glFlush();
      meanwhile();
      ResetState(true);
    }

    // Only the first camera keeps a picture: those on top of it draw over what it left.
    const bool isBase = index == 0;
    const Backdrop::Plan plan =
        isBase && Quality::Current().KeepsStillPicture()
            ? _backdrop.Sort(_visible, SettingOf(camera, frame), frame.shadows ? &*frame.shadows : nullptr)
            : Backdrop::Plan{.live = _visible};
    _picture->Bind();
    if (!isBase || plan.start == Backdrop::Start::Clear) _drawnOver.MarkAll();
    // Where shadows of what moves may fall, the kept picture is put back less the sunlight they keep off it.
    MarkedCells shaded;
    if (plan.start != Backdrop::Start::Clear && frame.shadows) {
      shaded =
          _backdrop.UnderMoving(*frame.shadows, frame.view.viewProjection, frame.lighting.toSun, _visible);
    }
    const bool restores = plan.start == Backdrop::Start::Restore || plan.start == Backdrop::Start::Mend;
    if (restores) {
      MarkedCells unshaded = _drawnBefore;
      unshaded -= shaded;
      _backdrop.Restore(unshaded);
    }
    if (plan.start == Backdrop::Start::Mend) {
      const PixelRect& mend = plan.mend;
      glEnable(GL_SCISSOR_TEST);
      glScissor(mend.min.x, mend.min.y, mend.max.x - mend.min.x, mend.max.y - mend.min.y);
    }
    if (!restores || plan.start == Backdrop::Start::Mend) {
      Clear(camera.sky.horizon,
            GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (isBase ? GL_COLOR_BUFFER_BIT : 0));
    }
    if (plan.start == Backdrop::Start::Capture || plan.start == Backdrop::Start::Mend) {
      // Kept without the shadows of what moves, which change from frame to frame, but with the sunlight that
      // those can take away.
      SurfacePass::Frame still = frame;
      if (still.shadows) still.shadows->depth = still.shadows->still;
      still.sunPart = true;
      _picture->DrawInto(-1);
      const std::array<GLfloat, 4> noSun{};
      glClearBufferfv(GL_COLOR, 1, noSun.data());
      const bool mends = plan.start == Backdrop::Start::Mend;
      DrawOpaque(still, mends ? plan.mended : plan.still);
      _picture->DrawInto(0);
      _sky.Draw(camera.sky, frame.view);
      glDisable(GL_SCISSOR_TEST);
      mends ? _backdrop.Mend(*_picture, plan.mend) : _backdrop.Capture(*_picture);
    }
    if (shaded.Any()) {
      _backdrop.RestoreShaded(shaded, *frame.shadows, frame.view, frame.softShadows);
      _drawnOver |= shaded;
    }
    // What is put back is drawn while this thread prepares what moves.
    glFlush();
    if (plan.start != Backdrop::Start::Clear) {
      for (const DrawItem* item : plan.live) _drawnOver.Mark(item->bounds, frame.view.viewProjection);
    }

    const std::span<const MeshBatch> seeThrough = DrawOpaque(frame, plan.live);
    if (isBase && plan.start == Backdrop::Start::Clear) _sky.Draw(camera.sky, frame.view);
    _surfaces.Draw(frame, seeThrough);
  }

  Backdrop::Setting SettingOf(const Camera& camera, const SurfacePass::Frame& frame) const {
    return {.viewProjection = frame.view.viewProjection,
            .lighting = frame.lighting,
            .sky = camera.sky,
            .width = _picture->Width(),
            .height = _picture->Height(),
            .smoothEdges = Quality::Current().SmoothEdges(),
            .softShadows = frame.softShadows,
            .stillShadows = frame.shadows ? std::optional(frame.shadows->stillRevision) : std::nullopt};
  }

  /// Draws the opaque batches of the items, and answers the others, to be drawn before the next batches are
  /// prepared.
  std::span<const MeshBatch> DrawOpaque(const SurfacePass::Frame& frame,
                                        std::span<const DrawItem* const> items) {
    const std::vector<MeshBatch>& batches = _batcher.Prepare(items, frame.view.rotation * kForward);
    const auto seeThrough = std::ranges::partition_point(
        batches, [](const MeshBatch& batch) { return batch.material->blend == Blend::Opaque; });
    // Sent off in two parts, so that the driver draws the first while this thread prepares the second.
    int triangles = 0;
    for (auto batch = batches.begin(); batch != seeThrough; ++batch) triangles += batch->TriangleCount();
    auto second = batches.begin();
    for (int sent = 0; second != seeThrough && sent < kFirstPart * static_cast<float>(triangles); ++second) {
      sent += second->TriangleCount();
    }
    _surfaces.Draw(frame, {batches.begin(), second});
    glFlush();
    _surfaces.Draw(frame, {second, seeThrough});
    stats.drawCalls += static_cast<int>(batches.size());
    for (const MeshBatch& batch : batches) stats.triangles += batch.TriangleCount();
    return {seeThrough, batches.end()};
  }

  void Collect(const Camera& camera, const CameraView& view) {
    _list.Begin(view.rotation);
    for (const Drawable* drawable : ActiveSet<Drawable>::All()) {
      if (camera.Sees(drawable->Owner().Layer())) drawable->Submit(_list);
    }
    const Frustum frustum(view.viewProjection);
    _visible.clear();
    for (const DrawItem& item : _list.Items()) {
      if (frustum.Touches(item.bounds)) _visible.push_back(&item);
    }
  }

  static std::vector<Rect> DrawOverlay(const Camera& camera, Over over, const Overlay& overlay) {
    ResetState(over == Over::World);
    glDepthMask(GL_FALSE);
    std::vector<Rect> reach = overlay(camera, over);
    ResetState(true);
    return reach;
  }

  /// Samples can be merged only into the same format, and a window may have no alpha.
  void Present(GLint target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (Integer(GL_ALPHA_BITS) == kBitsPerChannel) {
      _picture->CopyToBound();
      return;
    }
    Fit(_merged, _picture->Width(), _picture->Height(), Kind::Color);
    _merged->Bind();
    _picture->CopyToBound();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    _merged->CopyToBound();
  }

  DrawList _list;
  std::vector<const DrawItem*> _visible;
  GpuCache _cache;
  Batcher _batcher{_cache};
  SurfacePass _surfaces{_batcher, _cache};
  SkyPass _sky;
  Backdrop _backdrop;
  /// One for each camera in a frame.
  std::deque<ShadowPass> _shadows;
  std::optional<gl::Framebuffer> _picture;
  std::optional<gl::Framebuffer> _merged;
  /// Where the picture holds more than the kept one: what this frame has drawn over it, and the last.
  MarkedCells _drawnOver;
  MarkedCells _drawnBefore;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
  if (width > 0 && height > 0) _passes->Draw(width, height, overlay, meanwhile);
}

const DrawStats& Renderer::Stats() const { return _passes->stats; }

}  // namespace engine
