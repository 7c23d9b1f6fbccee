#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/Program.h"
#include "engine/render/passes/Batcher.h"
#include "engine/render/passes/CameraView.h"
#include "engine/render/passes/Lighting.h"
#include "engine/render/passes/ShadowPass.h"

namespace engine {

/// Shades batches, each with the smallest shader that serves its material.
class SurfacePass {
 public:
  struct Frame {
    CameraView view;
    Lighting lighting;
    std::optional<ShadowMap> shadows;
    bool softShadows = true;
    float time = 0;
    /// Also writes into a second colour what the sun adds to each pixel, for `Backdrop`.
    bool sunPart = false;
  };

  SurfacePass(Batcher& batcher, GpuCache& cache) : _batcher(batcher), _cache(cache) {}

  void Draw(const Frame& frame, std::span<const MeshBatch> batches);

 private:
  const gl::Program& ProgramFor(const Frame& frame, const Material& material);
  void Apply(const gl::Program& program, const Material& material);

  Batcher& _batcher;
  GpuCache& _cache;
  /// By their defines.
  std::map<std::vector<std::string>, gl::Program> _programs;
};

}  // namespace engine
