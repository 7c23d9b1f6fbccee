#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// The canal under its lid of grass. Answers the hidden object that plays the reveal when it is shown.
engine::Object& BuildCanal(engine::Object& city);

}  // namespace pelvaro
