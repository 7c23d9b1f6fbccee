/*
 * Keeps a Drawable in the ActiveSet from its enabling to its disabling.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/ActiveSet.h"

namespace engine {

void Drawable::OnEnable() { ActiveSet<Drawable>::Add(*this); }

void Drawable::OnDisable() { ActiveSet<Drawable>::Remove(*this); }

}  // namespace engine
