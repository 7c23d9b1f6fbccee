#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/passes/CameraView.h"
#include "engine/render/passes/CellCopy.h"
#include "engine/render/passes/Lighting.h"
#include "engine/render/passes/MarkedCells.h"
#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/StillItems.h"

namespace engine {

/// Keeps a picture of all that stands still in a camera's view, with its depths. While the camera and the
/// light stand still too, a frame starts from that picture and draws only what moves: the software driver
/// pays for every triangle in every frame that draws it.
class Backdrop {
 public:
  /// All that a kept picture depends on besides what it shows.
  struct Setting {
    Mat4 viewProjection{1};
    Lighting lighting;
    Sky sky;
    int width = 0;
    int height = 0;
    bool smoothEdges = true;
    bool softShadows = true;
    /// Of the shadows of what stands still, when there are shadows.
    std::optional<unsigned> stillShadows;

    bool operator==(const Setting&) const = default;
  };

  enum class Start {
    Clear,    ///< draw everything: the kept picture is out of date and the view still changing
    Capture,  ///< draw `still` with the second colour, then the sky, `Capture`, `RestoreShaded` and the rest
    Restore,  ///< `Restore`, then `RestoreShaded` and the rest
    /// As `Restore`, but first draw `mended` with the second colour and the sky within `mend`, and `Mend`:
    /// only there did something kept change.
    Mend,
  };

  struct Plan {
    Start start = Start::Clear;
    /// In the kept picture, unless the start is `Clear`.
    std::vector<const DrawItem*> still;
    /// Drawn in every frame.
    std::vector<const DrawItem*> live;
    /// Where the kept picture is out of date, and what of `still` reaches in there.
    PixelRect mend;
    std::vector<const DrawItem*> mended;
  };

  /// `shadows` are this frame's, when there are any.
  Plan Sort(std::span<const DrawItem* const> visible, const Setting& setting, const ShadowMap* shadows);
  /// Keeps what a picture shows, and the sunlight in it that the picture's second colour holds.
  void Capture(const gl::Framebuffer& picture);
  /// The same, for the plan's `mend` alone.
  void Mend(const gl::Framebuffer& picture, const PixelRect& mend);
  /// The cells of the view over which the shadows of what moves may fall. A shadow ends at the latest on the
  /// feet of what is `visible`.
  MarkedCells UnderMoving(const ShadowMap& shadows, const Mat4& viewProjection, Vec3 toSun,
                          std::span<const DrawItem* const> visible) const;
  /// Puts the kept picture back into the cells of the bound one.
  void Restore(const MarkedCells& cells);
  /// The same, for cells under the shadows of what moves: the kept picture was lit without those, so this
  /// takes away the sunlight that they keep off it.
  void RestoreShaded(const MarkedCells& cells, const ShadowMap& shadows, const CameraView& view, bool soft);

 private:
  /// Mends the part of the kept picture where the kept things that are `touched` lie, unless that is most
  /// of it.
  void PlanMend(Plan& plan, std::span<const Bounds> touched) const;

  StillItems _still{StillItems::Watch::Look};
  std::optional<Setting> _setting;
  /// Frames in a row with the same setting.
  int _calmFrames = 0;
  bool _outOfDate = true;
  std::optional<gl::Framebuffer> _kept;
  CellCopy _copy;
  gl::Program _sharpShadows{"moving_shadows"};
  gl::Program _softShadows{"moving_shadows", {"SOFT_SHADOWS"}};
};

}  // namespace engine
