/*
 * Builds buttons by nesting engine widgets under the given parent and answering the Button, which
 * the caller goes on to place or bind. The free, coin, gem, VIP and play mark looks are
 * ColorButton with a fixed colour; those with an icon pass through IconButton, which gets hold of
 * the caption again with LabelOf. Round, link and side buttons put together their own parts.
 */
#include "art/widgets/Buttons.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// The gleam along the top of a button.
void AddGleam(Parent button, float margin) {
  AddPlate(button, "gleam", {kWhite.WithAlpha(0.38f), kRound}).At(Anchor::Top, 0, -16).Wide(9, margin);
}

Button& IconButton(Parent parent, std::string name, Caption caption, Color color, Sprite icon) {
  Button& button = ColorButton(parent, std::move(name), std::move(caption), color);
  // Relies on ColorButton giving the button just one label, so that the first one found is the
  // caption.
  LabelOf(button).WithIcon(std::move(icon));
  return button;
}

}  // namespace

Button& ColorButton(Parent parent, std::string name, Caption caption, Color color) {
  auto& button = AddPlate(parent, std::move(name), Raised(color)).Sized(400, 140).Owner().Add<Button>();
  AddGleam(button, 30);
  AddLabel(button, "text", std::move(caption), OnColor(52, color)).Inset(22, 12, 22, 24);
  return button;
}

Button& FreeButton(Parent parent, std::string name, Caption caption) {
  return ColorButton(parent, std::move(name), std::move(caption), kGreen);
}

Button& CoinButton(Parent parent, std::string name, Caption price) {
  return IconButton(parent, std::move(name), std::move(price), kGreen, "coin");
}

Button& PlayMarkButton(Parent parent, std::string name, Caption caption) {
  return IconButton(parent, std::move(name), std::move(caption), kBlue, "video");
}

Button& GemButton(Parent parent, std::string name, Caption price) {
  return IconButton(parent, std::move(name), std::move(price), kPurple, "gem");
}

Button& VipButton(Parent parent, std::string name, Caption caption) {
  return IconButton(parent, std::move(name), std::move(caption), kGold, "crown");
}

Button& LinkButton(Parent parent, std::string name, Caption caption, Color color) {
  Button& button = AddButton(parent, std::move(name)).Sized(400, kTouchSize);
  AddLabel(button, "text", std::move(caption), Heading(38, color)).Inset(8, 14, 8, 14).underlined = true;
  return button;
}

Label& LabelOf(Parent widget, std::string name) {
  // The widget must have a label somewhere below it, since at(0) needs a first entry. Tabs passes
  // no name, and so restyles a caption without renaming it.
  Label& label = *widget.object.FindAllBelow<Label>().at(0);
  if (!name.empty()) label.Owner().SetName(std::move(name));
  return label;
}

Button& RoundButton(Parent parent, std::string name, Sprite icon, Color color) {
  PlateStyle disc = Raised(color, kRound);
  disc.lip = 8;
  auto& button = AddPlate(parent, std::move(name), disc).Sized(kTouchSize).Owner().Add<Button>();
  // The bottom inset is 24 against 16 at the top. The 8 more match the lip, so the icon sits in
  // the middle of the face above it.
  AddImage(button, "icon", std::move(icon)).Inset(20, 16, 20, 24);
  return button;
}

Button& CloseButton(Parent parent, std::string name) {
  return RoundButton(parent, std::move(name), "close", kRed);
}

Button& SideButton(Parent parent, std::string name, Sprite icon, Caption caption, Color color) {
  Button& button = AddButton(parent, std::move(name)).Sized(kSideButtonSize.x, kSideButtonSize.y);
  AddPlate(button, "rim",
           {.color = kCream, .radius = kRound, .lip = 6, .outline = 5, .outlineColor = kOutline, .shadow = 6})
      .At(0, 12)
      .Sized(138);
  AddPlate(button, "disc", {.color = color, .radius = kRound, .sheen = 0.45f}).At(0, 15).Sized(108);
  AddImage(button, "icon", std::move(icon)).At(0, 20).Sized(108);
  // Added last, so that it lies over the lower part of the rim. At 184 wide on a button of 160 it
  // reaches 12 past each side.
  AddLabel(button, "text", std::move(caption), Outlined(32)).At(0, -56).Sized(184, 62);
  return button;
}

}  // namespace pelvaro
