/*
 * Assembles display widgets from plates, labels, images and motions, and answers the part that
 * callers go on to fill or place. That part differs: Bar and ListRow answer a bundle of
 * references, Amount and TimerTag their label, Ribbon and Showcase the outer box. Children are
 * added from back to front, so the order of the Add calls decides what covers what.
 */
#include "art/widgets/Displays.h"

#include "art/widgets/Motion.h"
#include "engine/ui/layout/GuideSpot.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

Box& Ribbon(Parent parent, std::string name, Caption title, Color color) {
  Box& ribbon = AddBox(parent, std::move(name)).Sized(660, 136);
  for (const float side : {-1.0f, 1.0f}) {
    // Side -1 gives the anchor x 0 and side 1 gives x 1, so the tails are centred 14 beyond either
    // end. The scale of -side keeps the left tail as drawn and mirrors the right one. Added before
    // the band, both lie behind it.
    Image& tail =
        AddImage(ribbon, "tail", "ribbon_tail").At({0.5f + side / 2, 0.5f}, side * 14, -22).Sized(128);
    tail.Tinted(color).Owner().SetLocalScale({-side, 1, 1});
  }
  Plate& band = AddPlate(ribbon, "band", Raised(color, 28));
  AddPlate(band, "gleam", {kWhite.WithAlpha(0.35f), kRound}).At(Anchor::Top, 0, -16).Wide(8, 26);
  AddLabel(ribbon, "title", std::move(title), OnColor(64, color)).Inset(30, 14, 30, 24);
  return ribbon;
}

Box& Showcase(Parent parent, std::string name, Sprite picture, float height, Color rays) {
  Box& showcase = AddBox(parent, std::move(name)).Wide(height);
  Turn(AddImage(showcase, "rays", "rays").Tinted(rays.Lighter(0.25f)).Sized(height * 1.45f));
  Bob(AddImage(showcase, "picture", std::move(picture)).At(0, -6).Sized(height * 0.86f), {0, 12}, 2.4f);
  return showcase;
}

Label& Paragraph(Parent parent, std::string name, Caption text, float height) {
  return AddLabel(parent, std::move(name), std::move(text), Prose(42)).Wide(height, 10);
}

Label& Amount(Parent parent, std::string name, Sprite icon, Caption amount) {
  Object& hollow = AddPlate(parent, std::move(name), Well(kRound)).Sized(520, 124).Owner();
  // The label goes on the plate's own object, so its Owner() is the whole hollow. Hence it keeps
  // off the edge by a margin, not an inset.
  Label& label = hollow.Add<Label>(std::move(amount), Outlined(70)).WithIcon(std::move(icon));
  label.margin = {30, 8};
  return label;
}

Label& CoinAmount(Parent parent, std::string name, Caption amount) {
  return Amount(parent, std::move(name), "coin", std::move(amount));
}

Label& GemAmount(Parent parent, std::string name, Caption amount) {
  return Amount(parent, std::move(name), "gem", std::move(amount));
}

Label& TimerTag(Parent parent, std::string name, Caption time) {
  Object& pill = AddPlate(parent, std::move(name), Smoke()).Sized(320, 68).Owner();
  Label& label = pill.Add<Label>(std::move(time), Heading(38, kWhite)).WithIcon("clock");
  label.margin = {14, 2};
  return label;
}

Plate& Badge(Parent parent, std::string name, Caption mark) {
  Plate& badge = AddPlate(
      parent, std::move(name),
      {.color = kRed, .radius = kRound, .sheen = 0.25f, .outline = 5, .outlineColor = kWhite, .shadow = 4});
  // The centre lies 22 in and 20 down from the corner. Half of 58 is 29, so the badge sticks out 7
  // to the right and 9 above.
  badge.At(Anchor::TopRight, -22, -20).Sized(58).Frame().ignoresLayout = true;
  AddLabel(badge, "text", std::move(mark), Heading(38, kWhite)).Inset(6);
  Pulse(badge, 0.14f);
  return badge;
}

Plate& Sticker(Parent parent, std::string name, Caption text, Color color) {
  Plate& sticker = AddPlate(parent, std::move(name),
                            {.color = color, .radius = 18, .sheen = 0.25f, .lip = 5, .outline = 4});
  AddLabel(sticker.Sized(170, 60), "text", std::move(text), OnColor(34, color)).Inset(10, 4, 10, 9);
  return sticker;
}

BarParts Bar(Parent parent, const std::string& name, Color color) {
  Plate& track = AddPlate(parent, name + "Track",
                          {.color = Rgb(0x76563A), .radius = kRound, .outline = 5, .outlineColor = kOutline});
  Plate& fill =
      AddPlate(track.Sized(600, 60), name, {.color = color, .radius = kRound, .sheen = 0.4f, .lip = 6})
          .Inset(7);
  return {track, fill, AddLabel(track, name + "Text", "", Outlined(34)).Inset(20, 2, 20, 2)};
}

RowParts ListRow(Parent list, std::string name, Sprite icon, Caption title, std::optional<Caption> detail) {
  constexpr float kTextFrom = 170, kTextTo = 300;
  Plate& row = AddPlate(list, std::move(name), Tile()).Wide(detail ? 180 : 156);
  Plate& frame = AddPlate(row, "iconFrame", Well(26)).At(Anchor::Left, 88, 4).Sized(124);
  Image& picture = AddImage(frame, "icon", std::move(icon)).Inset(10);
  Label& heading = AddLabel(row, "title", std::move(title), Heading(42)).Aligned(Align::Left);
  // Of a height of 180 the title takes 14 to 82 and the detail 82 to 156. The icon frame ends at
  // 88 + 62 = 150 and the action starts 282 from the right, so insets of 170 and 300 clear both.
  heading.Inset(kTextFrom, 14, kTextTo, detail ? 98 : 22);
  Label& words = AddLabel(row, "detail", detail.value_or(""), Prose(32, kSoftBrown)).Aligned(Align::Left);
  // The label is made even without a detail, so that the reference in RowParts is valid either
  // way.
  words.Inset(kTextFrom, 82, kTextTo, 24).SetActive(detail.has_value());
  return {row, picture, heading, words, AddBox(row, "action").At(Anchor::Right, -152, 4).Sized(260, 120)};
}

Box& GuideHand(Parent parent, std::string name) {
  Box& guide = AddBox(parent, std::move(name)).Sized(0);
  guide.ignoresLayout = true;
  guide.Owner().Add<GuideSpot>();
  // Ring and hand share a period of 0.9 and start together: the ring is at its widest, 135, just
  // when the hand has moved from (72, -100) to (46, -70), its closest to the point.
  Pulse(AddImage(guide, "ring", "ring").Sized(90), 0.5f, 0.9f);
  Bob(AddImage(guide, "hand", "hand").At(72, -100).Sized(170), {-26, 30}, 0.9f);
  return guide;
}

}  // namespace pelvaro
