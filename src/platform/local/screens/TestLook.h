#pragma once

#include <string>

#include "engine/ui/Ui.h"
#include "platform/services/AdNetwork.h"

namespace pelvaro {

/// The plain look of the local services' screens, which nobody should take for the game's own.
namespace test_look {

inline constexpr engine::Color kSlate = engine::Rgb(0x27324A);
inline constexpr engine::Color kPaper = engine::Rgb(0xF5F7FB);
inline constexpr engine::Color kMist = engine::Rgb(0xDFE5F0);
inline constexpr engine::Color kMuted = engine::Rgb(0x66738F);
inline constexpr engine::Color kAccent = engine::Rgb(0x3B6FE0);
inline constexpr engine::Color kGood = engine::Rgb(0x259A5B);
inline constexpr engine::Color kAmber = engine::Rgb(0xFFC845);

inline constexpr float kButtonHeight = 124;

constexpr engine::TextStyle Heading(float size, engine::Color color = kSlate) {
  return {.size = size, .color = color};
}
constexpr engine::TextStyle Body(float size, engine::Color color = kMuted) {
  return {.size = size, .color = color, .weight = engine::Weight::Bold};
}

/// The amber pill that marks a screen as a test.
engine::Plate& AddTestTag(engine::Parent parent, const char* textKey);
engine::Button& AddFlatButton(engine::Parent parent, const std::string& name, engine::Caption caption,
                              engine::Color color);

engine::Caption NameOf(AdKind kind);

}  // namespace test_look

}  // namespace pelvaro
