#pragma once

#include "art/widgets/Theme.h"

// The pieces that goods and offers are shown with.
namespace pelvaro {

struct GoodsParts {
  engine::Plate& tile;
  engine::Label& heading;
  engine::Image& picture;
  engine::Label& amount;
  /// Along the bottom, for the button.
  engine::Box& action;
};
/// An upright tile, a third of the shop wide and as tall as its row.
GoodsParts GoodsTile(engine::Parent row, std::string name, engine::Sprite picture, engine::Color color);

/// A coloured card as wide as its list, with a shining picture at its left.
engine::Plate& PromoCard(engine::Parent list, std::string name, engine::Sprite picture, engine::Color color,
                         float height, float pictureSize);

struct Benefit {
  engine::Sprite icon;
  engine::Caption text;
};
/// One white line for each, for a coloured card.
engine::Layout& BenefitLines(engine::Parent parent, const std::vector<Benefit>& benefits,
                             engine::Color ground, float lineHeight);
/// A pale tile for a popup, with a tick at its right end that is named "tick".
engine::Plate& BenefitRow(engine::Parent list, const Benefit& benefit, float height = 128);

/// A price that no longer holds: it is struck through while it has a text.
engine::Label& OldPrice(engine::Parent parent, std::string name, const engine::TextStyle& style);

/// Stars that twinkle around the middle of a box of that size.
engine::Box& Sparkles(engine::Parent parent, std::string name, engine::Vec2 size);

}  // namespace pelvaro
