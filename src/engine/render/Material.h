#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

namespace engine {

enum class Blend {
  Opaque,
  Alpha,     ///< see-through by the alpha of tint, vertex colour and texture
  Additive,  ///< brightens what lies behind
};

/// How a mesh's surface takes the light. Changing one changes every model that shares it, at once.
struct Material {
  /// Multiplies the colours of the mesh.
  Color tint = kWhite;
  /// Added after the lighting.
  Color emissive = kBlack;
  /// How strongly specks twinkle on the surface, from 0 to 1, and how far apart they lie.
  float glitter = 0;
  float glitterSpacing = 0.5f;
  /// Shows its colours as they are, whatever the light.
  bool unlit = false;
  Blend blend = Blend::Opaque;

  TexturePtr texture = nullptr;
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};

  /// Only opaque surfaces cast one. Switch it off for the ground and all that lies flat on it: a caster is
  /// drawn twice.
  bool castsShadow = true;
  bool receivesShadow = true;
  bool doubleSided = false;
  /// Among see-through surfaces a higher order is drawn later, whatever the distance.
  int order = 0;

  bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

/// `MakeMaterial({.tint = kWater, .blend = Blend::Alpha})`
inline MaterialPtr MakeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
