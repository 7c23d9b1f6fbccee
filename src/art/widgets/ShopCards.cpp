/*
 * Puts together the pieces of the shop from plates, images and labels. Each function adds its
 * widgets under the given parent and returns references, so the parent's tree holds them and the
 * caller only fills them in or moves them. Sizes and insets are mostly worked out from one height
 * or picture size, so a piece keeps its proportions when that number changes.
 */
#include "art/widgets/ShopCards.h"

#include <cmath>

#include "art/widgets/Motion.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

GoodsParts GoodsTile(Parent row, std::string name, Sprite picture, Color color) {
  constexpr float kWidth = 322;
  Plate& tile = AddPlate(row, std::move(name),
                         {.color = color.Lighter(0.45f),
                          .radius = 34,
                          .sheen = 0.55f,
                          .lip = 10,
                          .outline = 5,
                          .outlineColor = Ink(color).Lighter(0.2f)});
  tile.Sized(kWidth, 0).Frame().SetFollowsParent(false, true);
  AddImage(tile, "rays", "rays").Inset(14, 30, 14, 110);
  // A braced list is evaluated from left to right, so the children are added in the order of the
  // fields, after the rays. Reordering the struct would also reorder the children.
  return {tile, AddLabel(tile, "heading", "", Heading(34, Ink(color))).At(Anchor::Top, 0, -40).Wide(52, 14),
          AddImage(tile, "picture", std::move(picture)).Inset(30, 64, 30, 178),
          AddLabel(tile, "amount", "", OnColor(46, color)).At(Anchor::Bottom, 0, 158).Wide(62, 14),
          AddBox(tile, "action").At(Anchor::Bottom, 0, 75).Wide(kTouchSize, 16)};
}

Plate& PromoCard(Parent list, std::string name, Sprite picture, Color color, float height,
                 float pictureSize) {
  Plate& card = AddPlate(list, std::move(name), Raised(color, 40)).Wide(height);
  Box& window = AddBox(card, "window").Inset(10, 8, 10, 20);
  // The rays are 1.7 times the picture's size and turn, so they can reach past the window;
  // clipping keeps them on the card.
  window.clips = true;
  // Half the picture and a margin: a size of 200 gives 124. Rays and picture share this x, so they
  // stay together.
  const float x = pictureSize / 2 + 24;
  Turn(AddImage(window, "rays", "rays")
           .Tinted(kWhite.WithAlpha(0.7f))
           .At(Anchor::Left, x, 0)
           .Sized(pictureSize * 1.7f));
  AddImage(window, "picture", std::move(picture)).At(Anchor::Left, x, 0).Sized(pictureSize);
  return card;
}

Layout& BenefitLines(Parent parent, const std::vector<Benefit>& benefits, Color ground, float lineHeight) {
  Layout& lines = AddColumn(parent, "benefits", 8);
  for (const auto& [icon, text] : benefits) {
    Plate& line = AddPlate(lines, "benefit", {Ink(ground).WithAlpha(0.3f), 24}).Wide(lineHeight);
    // For a line height of 60 the icon sits at 36 with a size of 51.6, and the text starts at 82,
    // clear of it.
    AddImage(line, "icon", icon).At(Anchor::Left, lineHeight / 2 + 6, 0).Sized(lineHeight * 0.86f);
    AddLabel(line, "text", text, OnColor(36, ground)).Aligned(Align::Left).Inset(lineHeight + 22, 2, 12, 2);
  }
  return lines;
}

Plate& BenefitRow(Parent list, const Benefit& benefit, float height) {
  Plate& row = AddPlate(list, "benefit", Tile()).Wide(height);
  AddImage(row, "icon", benefit.icon).At(Anchor::Left, height / 2 + 12, 4).Sized(height * 0.78f);
  // The right inset of 110 keeps long texts off the tick, which takes up 60 + 35 = 95 from that
  // end.
  AddLabel(row, "text", benefit.text, Heading(40)).Aligned(Align::Left).Inset(height + 26, 8, 110, 16);
  Plate& tick = AddPlate(row, "tick", {.color = kGreen, .radius = kRound, .sheen = 0.3f, .outline = 4});
  AddImage(tick.At(Anchor::Right, -60, 4).Sized(70), "check", "check").Inset(12);
  return row;
}

Label& OldPrice(Parent parent, std::string name, const TextStyle& style) {
  Label& label = AddLabel(parent, std::move(name), "", style);
  label.strike = kRed;
  return label;
}

Box& Sparkles(Parent parent, std::string name, Vec2 size) {
  constexpr int kCount = 9;
  Box& box = AddBox(parent, std::move(name)).Sized(size.x, size.y);
  for (int i = 0; i < kCount; ++i) {
    // Stars stand 40 degrees apart on an ellipse, in turn at the box's edge and at four fifths of
    // that. In a box 200 wide, star 0 is at x = 100 and star 1 at about 61. As nine is odd, the
    // last star and the first are both at the edge.
    const float angle = 2 * kPi * static_cast<float>(i) / kCount, reach = i % 2 == 0 ? 0.5f : 0.4f;
    Image& star = AddImage(box, "star", "sparkle")
                      .At(std::cos(angle) * size.x * reach, std::sin(angle) * size.y * reach);
    // Sizes repeat after three stars (46, 60, 74) and periods after four (1.1 to 1.79), so a pair
    // would recur only after twelve. No two of the nine stars match in both.
    Pulse(star.Sized(46 + static_cast<float>(i % 3) * 14), -0.8f, 1.1f + 0.23f * static_cast<float>(i % 4));
  }
  return box;
}

}  // namespace pelvaro
