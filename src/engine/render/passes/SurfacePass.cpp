/*
 * Draws batches in the order given, choosing for each material a shader variant that is built on
 * first need and kept for later frames. The loop compares each batch with the one before and
 * changes program, frame values or material only where they differ, so batches grouped by material
 * cost the fewest changes. Frame values go in whenever a program is taken up, and the material's
 * values follow.
 */
#include "engine/render/passes/SurfacePass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kShadowUnit = 1;

void ApplyFrame(const gl::Program& program, const SurfacePass::Frame& frame) {
  program.Set("uViewProjection", frame.view.viewProjection);
  program.Set("uTime", frame.time);
  program.Set("uToSun", frame.lighting.toSun);
  program.Set("uSunLight", frame.lighting.sun);
  program.Set("uSkyLight", frame.lighting.sky);
  program.Set("uGroundLight", frame.lighting.ground);
  program.Set("uLampSpheres", frame.lighting.lampSpheres);
  program.Set("uLampLights", frame.lighting.lampLights);
  if (!frame.shadows) return;
  program.Set("uShadowMap", kShadowUnit);
  program.Set("uToShadowMap", frame.shadows->fromWorld);
  program.Set("uShadowLift", frame.shadows->Lift());
  program.Set("uShadowTexel", 1.f / static_cast<float>(frame.shadows->depth->Width()));
}

// Blended surfaces leave depth unwritten, so they do not hide what is drawn behind them later.
// Additive adds source times alpha to the full destination colour. Alpha is accumulated in either
// case: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void ApplyBlend(Blend blend) {
  const bool opaque = blend == Blend::Opaque;
  (opaque ? glDisable : glEnable)(GL_BLEND);
  glDepthMask(opaque);
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void SurfacePass::Draw(const Frame& frame, std::span<const MeshBatch> batches) {
  if (frame.shadows) frame.shadows->depth->Bind(kShadowUnit);
  // May point into `_programs` across insertions, because a map's nodes never move.
  const gl::Program* program = nullptr;
  const Material* material = nullptr;
  for (const MeshBatch& batch : batches) {
    if (batch.material != material) {
      material = batch.material;
      if (const gl::Program& wanted = ProgramFor(frame, *material); &wanted != program) {
        program = &wanted;
        program->Use();
        ApplyFrame(*program, frame);
      }
      Apply(*program, *material);
    }
    _batcher.Draw(batch);
  }
  // The depth mask also governs clearing, so leaving it off would make a later depth clear do
  // nothing.
  ApplyBlend(Blend::Opaque);
}

// The defines are the key, so they must be added in a fixed order. A lit material with two lamps
// and hard shadows gives LIT, LAMPS 2, SHADOWED. Another number of lamps means another program.
const gl::Program& SurfacePass::ProgramFor(const Frame& frame, const Material& material) {
  const bool lit = !material.unlit;
  const bool shadowed = lit && material.receivesShadow && frame.shadows;
  const std::size_t lamps = frame.lighting.lampSpheres.size();
  std::vector<std::string> defines;
  if (lit) defines.emplace_back("LIT");
  if (lit && lamps > 0) defines.push_back("LAMPS " + std::to_string(lamps));
  if (shadowed) defines.emplace_back("SHADOWED");
  if (shadowed && frame.softShadows) defines.emplace_back("SOFT_SHADOWS");
  if (material.texture) defines.emplace_back("TEXTURED");
  if (material.glitter > 0) defines.emplace_back("GLITTER");
  if (frame.sunPart) defines.emplace_back("SUN_PART");
  return _programs.try_emplace(defines, "surface", defines).first->second;
}

void SurfacePass::Apply(const gl::Program& program, const Material& material) {
  program.Set("uTint", material.tint);
  program.Set("uEmissive", Vec3(material.emissive.r, material.emissive.g, material.emissive.b));
  program.Set("uLeastAlpha", material.blend == Blend::Opaque ? 1.f : 0.f);
  program.Set("uGlitter", material.glitter);
  program.Set("uGlitterSpacing", material.glitterSpacing);
  program.Set("uTilingOffset", Vec4(material.tiling, material.offset));
  if (material.texture) _cache.Get(material.texture).Bind();
  ApplyBlend(material.blend);
}

}  // namespace engine
