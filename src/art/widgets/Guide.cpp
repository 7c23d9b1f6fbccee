/*
 * Composes a portrait with a speech bubble, and a spotlight that dims a screen but leaves one box
 * in front. Lift ties the spotlight to its target: while enabled it marks the target as floating
 * and follows its size and centre.
 */
#include "art/widgets/Guide.h"

#include "art/widgets/Displays.h"
#include "art/widgets/Motion.h"
#include "art/widgets/Popup.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// Lifts a box over the rest of its screen, and keeps its own box over that.
class Lift : public Component {
 public:
  explicit Lift(Box& target) : _target(target) {}

 private:
  void OnEnable() override {
    _target->floats = true;
    // Called at once, so that the box fits the target from the moment it is shown.
    OnLateFrame();
  }
  void OnLateFrame() override {
    Box& box = Owner().Get<Box>();
    box.SetSize(_target->Size());
    Owner().SetLocalPosition(box.LocalPositionFor(_target->ScreenRect().Centre()));
  }
  void OnDisable() override { _target->floats = false; }

  Ref<Box> _target;
};

}  // namespace

Box& Speech(Parent parent, Caption words) {
  Box& speech = AddBox(parent, "speech").Sized(960, 250);
  SpringIn(speech);
  Plate& bubble = AddPlate(speech, "bubble", Card(48)).Inset(120, 10, 0, 10);
  // The portrait covers 0 to 250 and the bubble starts at 120, so words inset by 150 begin at 270,
  // clear of the portrait.
  AddLabel(bubble, "words", std::move(words), Heading(46)).Inset(150, 22, 36, 36);
  Plate& rim = AddPlate(speech, "portrait", Card(kRound)).At(Anchor::Left, 125, 0).Sized(250);
  AddPlate(rim, "sky", {.color = kBlue.Lighter(0.3f), .radius = kRound, .sheen = 0.4f}).At(0, 4).Sized(204);
  AddImage(rim, "foreman", "foreman").At(0, 10).Sized(216);
  return speech;
}

Box& Spotlight(Parent guide, Box& target, Vec2 handAt, bool handFromLeft) {
  Dimmer(guide);
  Box& spot = AddBox(guide, "spot").Sized(0);
  spot.floats = true;
  spot.Owner().Add<Lift>(target);
  Box& hand = GuideHand(spot, "guideHand").At(handAt.x, handAt.y);
  // Mirrors the whole guide about its point, which takes the hand from 72 on one side to 72 on the
  // other.
  if (handFromLeft) hand.Owner().SetLocalScale({-1, 1, 1});
  return spot;
}

}  // namespace pelvaro
