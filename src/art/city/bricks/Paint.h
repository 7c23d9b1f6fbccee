#pragma once

#include <cstdint>

#include "engine/scene/Color.h"

namespace pelvaro {

enum class Finish : std::uint8_t {
  Brick,  ///< courses on the sides, studs on top
  Smooth,
  Slats,
  Window,  ///< neighbouring cells join into framed panes
  Door,    ///< neighbouring cells join into panelled leaves
};

/// How one cell of brickwork looks. A plain colour is a brick.
struct Paint {
  constexpr Paint(engine::Color color, Finish finish = Finish::Brick) : color(color), finish(finish) {}
  constexpr bool operator==(const Paint&) const = default;

  engine::Color color;
  Finish finish;
};

constexpr Paint Smooth(engine::Color color) { return {color, Finish::Smooth}; }
constexpr Paint Slats(engine::Color color) { return {color, Finish::Slats}; }
inline constexpr Paint kWindow{engine::kWhite, Finish::Window};

}  // namespace pelvaro
