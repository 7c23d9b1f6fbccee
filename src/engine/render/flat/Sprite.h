#pragma once

#include <string>

#include "engine/render/flat/Bitmap.h"

namespace engine {

/// Names a picture: "coin" is `assets/icons/coin.svg`, an emoji is itself, and a text that starts with "<svg"
/// is that drawing. An empty one shows nothing.
using Sprite = std::string;

/// The picture with no side longer than `longestSide` pixels. Throws when there is no such picture.
Bitmap DrawSprite(const Sprite& sprite, int longestSide);

}  // namespace engine
