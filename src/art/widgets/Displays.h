#pragma once

#include "art/widgets/Theme.h"

// Widgets that only show something. Each has a size that suits the body of a popup, until sized otherwise.
namespace pelvaro {

/// A banner with folded ends, for the title of a card or of a section. Its label is named "title".
engine::Box& Ribbon(engine::Parent parent, std::string name, engine::Caption title, engine::Color color);

/// A large picture, named "picture", before slowly turning rays.
engine::Box& Showcase(engine::Parent parent, std::string name, engine::Sprite picture, float height = 380,
                      engine::Color rays = theme::kGold);

/// A few words in brown.
engine::Label& Paragraph(engine::Parent parent, std::string name, engine::Caption text, float height = 110);

/// A large number behind its picture, in a hollow.
engine::Label& Amount(engine::Parent parent, std::string name, engine::Sprite icon,
                      engine::Caption amount = {});
engine::Label& CoinAmount(engine::Parent parent, std::string name, engine::Caption amount = {});
engine::Label& GemAmount(engine::Parent parent, std::string name, engine::Caption amount = {});

/// Text on a dark pill, after a clock.
engine::Label& TimerTag(engine::Parent parent, std::string name, engine::Caption time = {});

/// A red dot on the top right corner of its parent, which says that something waits there.
engine::Plate& Badge(engine::Parent parent, std::string name, engine::Caption mark = "!");
/// A small coloured sticker, such as "FREE" or "-25%".
engine::Plate& Sticker(engine::Parent parent, std::string name, engine::Caption text,
                       engine::Color color = theme::kRed);

struct BarParts {
  /// The whole bar: place this.
  engine::Plate& track;
  /// Bears the name given. Set its fill.
  engine::Plate& fill;
  engine::Label& text;
};
BarParts Bar(engine::Parent parent, const std::string& name, engine::Color color = theme::kGreen);

struct RowParts {
  engine::Plate& row;
  engine::Image& icon;
  engine::Label& title;
  engine::Label& detail;
  /// The right end, 260 by 120, for a button or a switch.
  engine::Box& action;
};
/// A tile as wide as its list. Without a detail the title stands in the middle of its height.
RowParts ListRow(engine::Parent list, std::string name, engine::Sprite icon, engine::Caption title,
                 std::optional<engine::Caption> detail = std::nullopt);

/// A hand that taps at the centre of its parent, or wherever it is placed. It takes no presses. In the world
/// it is a `GuideSpot`, which nothing hides.
engine::Box& GuideHand(engine::Parent parent, std::string name);

}  // namespace pelvaro
