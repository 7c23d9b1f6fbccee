/*
 * Holds the widgets that the soccer menus share, from the whole backdrop down to a single arrow.
 * AddMenuPage builds on AddMenuStage, which lays a canvas over a ground without players; the
 * others add to a parent they are given. Widgets that change later are returned as references, or,
 * for a flag badge, with a callback that repaints it for a team. The scene owns them, so neither
 * may be used after it is gone.
 */
#include "scenes/soccer/SoccerWidgets.h"

#include "art/soccer/Pitch.h"
#include "art/soccer/TeamLooks.h"
#include "engine/scene/Screen.h"
#include "game/soccer/FormationManager.h"
#include "scenes/soccer/SoccerTable.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

Canvas& AddMenuStage(Object& root) {
  Screen::Current().orientation = Orientation::Landscape;
  const SoccerGround ground = BuildSoccerGround(root, 0, kGold, kRed);
  ground.camera.tilt = 52;
  ground.camera.closeness = 1.22f;
  ground.camera.headroom = 0.16f;
  Canvas& canvas = AddCanvas(root, "soccerCanvas");
  // Goes in first so that it dims the ground but not the widgets added later. The negative inset
  // lets it reach 4 past each edge.
  AddPlate(canvas, "veil", {kNight.WithAlpha(0.38f)}).Inset(-4);
  return canvas;
}

Canvas& AddMenuPage(Object& root, Caption title, Color color, bool withBack) {
  Canvas& canvas = AddMenuStage(root);
  Ribbon(canvas, "heading", std::move(title), color).At(Anchor::Top, 0, -92).Sized(720, 128);
  if (withBack) ArrowButton(canvas, "Btn-Back", -1).At(Anchor::TopLeft, 100, -92).Sized(128);
  return canvas;
}

Label& BalancePill(Parent parent, Sprite icon, std::string name) {
  PlateStyle style = Smoke();
  style.outline = 5;
  style.outlineColor = kCream;
  Plate& pill = AddPlate(parent, "pill", style).Inset(24, 14, 0, 14);
  AddImage(parent, "icon", std::move(icon)).At(Anchor::Left, 50, 0).Sized(108);
  // The icon spans -4 to 104 from the parent's left edge. The text starts at 24 + 84 = 108, just
  // clear of it.
  return AddLabel(pill, std::move(name), "", Outlined(50)).Inset(84, 6, 44, 8);
}

Label& AddCoinBalance(Parent canvas) {
  return BalancePill(AddBox(canvas, "balance").At(Anchor::TopRight, -220, -92).Sized(350, kTouchSize));
}

Button& TileButton(Parent parent, std::string name, Caption caption, Color color) {
  PlateStyle style = Raised(color, 52);
  style.lip = 18;
  style.outline = 7;
  style.shadow = 14;
  auto& button = AddPlate(parent, std::move(name), style).Owner().Add<Button>();
  Plate& window = AddPlate(button, "window", {.color = color.Lighter(0.45f), .radius = 34, .sheen = 0.4f})
                      .Inset(24, 24, 24, 126);
  // The rays are 560 wide, while a tile of 400 by 450 has a window of only 352 by 300; unclipped,
  // they would spill over the caption and the tile's edge.
  window.Frame().clips = true;
  Turn(AddImage(window, "rays", "rays").Sized(560));
  AddLabel(button, "text", std::move(caption), OnColor(50, color)).At(Anchor::Bottom, 0, 72).Wide(92, 22);
  return button;
}

Button& ArrowButton(Parent parent, std::string name, int direction) {
  Button& button = RoundButton(parent, std::move(name), "chevron", kOrange);
  // One picture serves both ways: -1 turns it by -90 degrees and 1 by 90. RoundButton must have a
  // child named "icon", as the result is used unchecked.
  button.Owner().Find("icon")->SetLocalAngles({0, 0, 90.0f * static_cast<float>(direction)});
  return button;
}

FlagBadge AddFlagBadge(Parent parent, std::string name, float size, bool withCode) {
  Box& frame = AddBox(parent, std::move(name)).Sized(size);
  Plate& rim = AddPlate(
      frame, "rim",
      {.color = kSand, .radius = kRound, .sheen = 0.3f, .lip = size / 22, .outline = 4 + size / 100});
  // Raised by half the rim's lip, which is size / 22, so that the flag is centred on the face
  // above it.
  Image& flag = AddImage(frame, "flag", "").At(0, size / 44).Sized(size * 0.78f);
  // The lettering shrinks with the badge down to 32: a badge of 220 gets 50, and one below about
  // 141 stays at 32.
  Label& code = AddLabel(frame, "code", "", Outlined(std::max(32.0f, size / 4.4f)))
                    .At(Anchor::Bottom, 0, 2)
                    .Sized(size, size / 2.5f);
  code.SetActive(withCode);
  return {frame, [&rim, &flag, &code](int team) {
            rim.color = TeamKit(team);
            flag.sprite = TeamFlag(team);
            code.SetText(TeamCode(team));
          }};
}

TeamBars AddTeamBars(Parent parent, float width) {
  constexpr float kRowHeight = 50;
  constexpr float kLabelWidth = 140;
  Box& frame = AddBox(parent, "teamBars").Sized(width, 3 * kRowHeight);
  const auto addRow = [&](const char* name, const char* key, Color color, float y) -> Graphic& {
    AddLabel(frame, "caption", Localised(key), Heading(30))
        .At(Anchor::Left, kLabelWidth / 2, y)
        .Sized(kLabelWidth, kRowHeight)
        .Aligned(Align::Left);
    const BarParts bar = Bar(frame, name, color);
    // The bar takes what the caption leaves, and moves right by half the caption's width to do so.
    // In a width of 500 the caption covers -250 to -110 and the bar -110 to 250.
    bar.track.At(kLabelWidth / 2, y).Sized(width - kLabelWidth, 36);
    bar.text.Hidden();
    return bar.fill;
  };
  return {frame, addRow("powerBar", "SoccerPower", kRed, kRowHeight),
          addRow("timeBar", "SoccerTime", kGold, 0), addRow("aimBar", "SoccerAim", kBlue, -kRowHeight)};
}

Sprite FormationPicture(int formation) {
  // Unit 0 sets the zero height of the picture. If it stood at -0.9, a unit at 1.1 would be drawn
  // at 2; x is left as it is.
  const float middle = FormationManager::GetPositionInFormation(formation, 0).y;
  std::vector<Vec2> spots;
  for (int unit = 0; unit < FormationManager::kUnits; ++unit) {
    spots.emplace_back(FormationManager::GetPositionInFormation(formation, unit) - kUp * middle);
  }
  return HalfPitchPicture(spots);
}

}  // namespace pelvaro
