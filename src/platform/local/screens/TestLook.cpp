/*
 * Makes the pieces that the test screens share: the tag, the flat button and the localised name of
 * an ad kind.
 */
#include "platform/local/screens/TestLook.h"

namespace pelvaro {

using namespace engine;

Plate& test_look::AddTestTag(Parent parent, const char* textKey) {
  auto& tag = AddPlate(parent, "testTag", {.color = kAmber, .radius = kRound}).Sized(340, 68);
  AddLabel(tag, "testTagText", Localised(textKey), Heading(34)).Inset(20, 4, 20, 4);
  return tag;
}

Button& test_look::AddFlatButton(Parent parent, const std::string& name, Caption caption, Color color) {
  auto& button = AddButton(parent, name).Sized(680, kButtonHeight);
  AddPlate(button, "face", {.color = color, .radius = 28});
  // Mist is the one pale face that gets dark text; another pale colour would need adding here.
  AddLabel(button, name + "Text", std::move(caption), Heading(44, color == kMist ? kSlate : kWhite))
      .Inset(24, 8, 24, 8);
  return button;
}

Caption test_look::NameOf(AdKind kind) {
  // Indexed by the value of AdKind, so the order must match: Rewarded is 3 and picks
  // "TestAdRewarded".
  constexpr const char* kKeys[] = {"TestAdBanner", "TestAdMRec", "TestAdInterstitial", "TestAdRewarded",
                                   "TestAdAppOpen"};
  return Localised(kKeys[static_cast<int>(kind)]);
}

}  // namespace pelvaro
