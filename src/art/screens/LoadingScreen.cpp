/*
 * Draws the loading picture and, for the full screen, lays the title, motto and hint over it.
 * `LoadingBackdrop` adds the sky before the ground, and `LoadingScreen` adds its words after both,
 * so later pieces cover earlier ones. Clouds and bulldozer move by `Drift`, which finds its place
 * from the real clock and a fixed home rather than by adding up steps.
 */
#include "art/screens/LoadingScreen.h"

#include <cmath>

#include "art/widgets/Kit.h"
#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

constexpr int kOverTheGame = 100;
/// The ground's surface, from the middle of the screen.
constexpr float kHorizon = -330;
constexpr float kBeyondAnyScreen = 6000;

/// Drifts to the right by the real clock, and comes round again.
class Drift : public Component {
 public:
  Drift(float speed, float jolt) : _speed(speed), _jolt(jolt) {}

 private:
  void OnCreate() override { _home = Owner().LocalPosition(); }
  // Places the object at once, so it is not seen at its home for a frame. It needs `_home`, which
  // `OnCreate` sets.
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    const Box& box = Owner().Get<Box>();
    // The parent's width plus its own, so the jump back happens out of sight. A cloud 300 wide in
    // a parent 1080 wide runs from -690 to 690, and at either end it just clears the edge.
    const double way = box.ParentBox()->Size().x + box.Size().x;
    const double x = std::fmod(_home.x + way / 2 + Time::Real() * _speed, way) - way / 2;
    Owner().SetLocalPosition({x, _home.y + _jolt * std::sin(Time::Real() * 22), 0});
  }

  float _speed;
  float _jolt;
  Vec3 _home{0};
};

void AddBand(Parent screen, const char* name, PlateStyle style, float top) {
  // The centre lies half the height below `top`, which puts the upper edge exactly at `top`. Each
  // band runs far down the screen, so bands must be added from the highest to the lowest.
  AddPlate(screen, name, style).At(0, top - kBeyondAnyScreen / 2).Wide(kBeyondAnyScreen, -4);
}

void AddSky(Parent screen) {
  Plate& sky = AddPlate(screen, "sky", {.color = Rgb(0x45B4F5), .sheen = 0.72f}).Inset(-4);
  // Turns the plate upside down, and its sheen with it.
  sky.Owner().SetLocalScale({1, -1, 1});
  sky.Frame().blocksPointer = true;
  for (const Vec3& cloud :
       {Vec3{-400, 380, 300}, Vec3{330, 830, 260}, Vec3{-300, 860, 190}, Vec3{180, 300, 210}}) {
    Image& image = AddImage(screen, "cloud", "cloud").Tinted(kWhite.WithAlpha(0.85f));
    // Larger clouds drift faster, as if nearer: 15 units a second at size 300, 9.5 at 190.
    image.At(cloud.x, cloud.y).Sized(cloud.z).Owner().Add<Drift>(cloud.z / 20, 0);
  }
}

void AddGround(Parent screen) {
  AddImage(screen, "city", "loading_city").At(0, kHorizon + 400).Sized(1080, 760);
  AddBand(screen, "edge", {kOutline}, kHorizon + 47);
  AddBand(screen, "grass", {Rgb(0x8CCB5E)}, kHorizon + 40);
  AddBand(screen, "verge", {Rgb(0x6FB548)}, kHorizon - 90);
  AddBand(screen, "sand", {Rgb(0xF2CE7E)}, kHorizon - 116);
  AddBand(screen, "clay", {Rgb(0xD9925B)}, kHorizon - 280);
  AddBand(screen, "rock", {Rgb(0xB3744C)}, kHorizon - 500);
  for (int i = -12; i <= 12; ++i) {
    // Scattered by arithmetic, so every copy has the same pebbles. For i = 2 the place is (340,
    // -694): 300 + 40 across, and 14 * 3 % 5 = 2 steps of 97 below -500.
    const Vec2 place{i * 150 + 40 * (i * i % 3), kHorizon - 170 - 97 * ((i + 12) * 3 % 5)};
    AddPlate(screen, "pebble", {kOutline.WithAlpha(0.13f), 12})
        .At(place.x, place.y)
        .Sized(34 + i * i % 5 * 7, 24);
  }

  Box& crew = AddBox(screen, "crew").At(-250, kHorizon + 74).Sized(520, 330);
  AddImage(crew, "heap", "earth_heap").At(160, -44).Sized(210);
  AddImage(crew, "bulldozer", "bulldozer").At(-70, 0).Sized(330);
  crew.Owner().Add<Drift>(130, 2);
}

}  // namespace

Canvas& LoadingBackdrop(Parent parent, std::string name) {
  Canvas& screen = AddCanvas(parent, std::move(name), kOverTheGame);
  AddSky(screen);
  AddGround(screen);
  return screen;
}

LoadingScreenParts LoadingScreen(Parent parent, std::string name, Caption hint) {
  Canvas& screen = LoadingBackdrop(parent, std::move(name));
  // The same word 12 units lower, added first so that the title covers all but its lower rim.
  AddLabel(screen, "titleShadow", "PELVARO", Outlined(186, kOrange.Darker(0.12f)))
      .At(0, 676)
      .Sized(1000, 240);
  AddLabel(screen, "title", "PELVARO", Heading(186, Rgb(0xFFD23F))).At(0, 688).Sized(1000, 240);
  Ribbon(screen, "motto", Localised("Motto"), kRed).At(0, 512).Sized(700, 112);
  AddLabel(screen, "loading", Localised("Loading"), Outlined(56)).At(0, kHorizon - 200).Sized(800, 90);
  Plate& note = AddPlate(screen, "note", Card(44)).At(0, kHorizon - 400).Sized(940, 220);
  return {screen.Owner(), AddLabel(note, "showText", std::move(hint), Prose(42)).Inset(50, 24, 50, 36)};
}

}  // namespace pelvaro
