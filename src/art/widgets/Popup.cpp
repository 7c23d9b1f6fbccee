/*
 * Builds a popup as nested widgets: a hidden root holds the dimmer and the sheet, and the sheet's
 * column stacks the headroom and the body. The constructor fills its references in the order the
 * class declares them, and each piece needs the one before it as parent, so that order must stay.
 */
#include "art/widgets/Popup.h"

#include "art/widgets/Buttons.h"
#include "art/widgets/Displays.h"
#include "art/widgets/Motion.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kSideMargin = 50;
constexpr float kRowGap = 26;
/// Between the ribbon and the first row.
constexpr float kHeadroom = 44;

Layout& AddSheet(Box& root, float width) {
  Dimmer(root);
  // A little above the middle, to stay clear of the banner.
  Plate& sheet = AddPlate(root, "card", theme::Card()).At(0, 30).Sized(width, 0);
  SpringIn(sheet);
  auto& column = sheet.Owner().Add<Layout>(1, Vec2{0}).Padded(0, 60).Hugging();
  AddBox(column, "headroom").Sized(kHeadroom);
  return column;
}

}  // namespace

Plate& Dimmer(Parent parent) {
  Plate& dimmer = AddPlate(parent, "dimmer", {theme::kNight.WithAlpha(0.66f)}).Inset(-4);
  dimmer.Frame().blocksPointer = true;
  FadeIn(dimmer);
  return dimmer;
}

Popup::Popup(Parent canvas, std::string name, Caption title, Color color, float width)
    : _root(AddBox(canvas, std::move(name)).Hidden()),
      _sheet(AddSheet(_root, width)),
      _body(AddColumn(_sheet, "body", kRowGap).Wide(0, kSideMargin).Hugging()),
      _card(AddBox(_sheet, "face")) {
  // Without this the column would stack the face as one more row below the body.
  _card.ignoresLayout = true;
  _title = LabelOf(
      Ribbon(_card, "ribbon", std::move(title), color).At(Anchor::Top, 0, -4).Sized(width - 320, 136));
  _close = CloseButton(_card).At(Anchor::TopRight, -22, -26);
}

Layout& Popup::Actions() {
  // The old row is reused only while it is still the body's last child. Two calls in a row share
  // one row; with a text added between them, the second call starts a new row below it.
  const bool isLast = _actions && _actions->Owner().SiblingIndex() == _body.Owner().ChildCount() - 1;
  if (!isLast) _actions = AddRow(_body, "actions", 28).Wide(0).Hugging();
  return *_actions;
}

}  // namespace pelvaro
