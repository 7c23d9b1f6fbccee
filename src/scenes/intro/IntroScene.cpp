/*
 * Sets up the intro: a director, a canvas with the story box and panels, and two scenes of which
 * only the first starts active. The helpers store what they make in the director's fields and
 * attach its methods to the buttons, so the director must exist before any of them runs. The story
 * box comes before the sign-in panel, which keeps a link to it. AddShowBuilding serves both
 * scenes.
 */
#include "scenes/intro/IntroScene.h"

#include "art/city/bricks/BrickSheet.h"
#include "art/widgets/Kit.h"
#include "engine/render/Model.h"
#include "game/screens/effects/EnableDisable.h"
#include "game/screens/effects/blinkLoadingDots.h"
#include "game/screens/intro/IntroUiManager.h"
#include "scenes/CoreObjects.h"
#include "scenes/city/CityGround.h"
#include "scenes/city/CityPlan.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// The most characters the player can type as a name.
constexpr std::size_t kLongestName = 14;

// The text starts empty, and the title shows the opening's name until the director changes it. The
// box is returned because the sign-in panel needs it.
Object& BuildStoryBox(Parent canvas, IntroUiManager& director) {
  Plate& box = AddPlate(canvas, "storyBox", Card(48)).At(Anchor::Bottom, 0, 300).Sized(1000, 270);
  SpringIn(box);
  director.txt = AddLabel(box, "txt", "", Prose(46)).Aligned(Align::Left).Inset(48, 44, 48, 40);
  Plate& tag = AddPlate(box, "nameTag", Raised(kOrange, 30)).At(Anchor::TopLeft, 250, 8).Sized(420, 92);
  director.titleText =
      AddLabel(tag, "titleText", Localised("IntroOpening"), OnColor(46, kOrange)).Inset(20, 6, 20, 16);

  // The dots start hidden and are listed from left to right, 28 units apart.
  auto& dots = box.Owner().Add<blinkLoadingDots>();
  for (const float x : {-112.0f, -84.0f, -56.0f}) {
    dots.blinkImages.emplace_back(
        AddPlate(box, "dot", {kOrange, kRound}).At(Anchor::BottomRight, x, 44).Sized(16).Hidden().Owner());
  }
  return box.Owner();
}

void BuildFailPanel(Parent canvas, IntroUiManager& director) {
  Popup card(canvas, "levelFail", Localised("IntroFailTitle"), kRed, 880);
  // Without a close button, the answer button is the only way on from this panel, and it leads to
  // the second scene.
  card.Close().Hidden();
  Showcase(card.Body(), "showcase", "rubble", 360, kOrange);
  Paragraph(card.Body(), "words", Localised("IntroFailText"), 170);
  Button& button = FreeButton(card.Actions(), "answerButton", Localised("IntroAnswer")).Sized(620, 150);
  Wiggle(button.OnClick(director, &IntroUiManager::SecondSceneActivation), 1.5f);
  LabelOf(button).WithIcon("telephone");
  director.levelFail = card.Root();
}

/// It lies over the foot of the contract.
void BuildSignInPanel(Parent canvas, IntroUiManager& director, Object& storyBox) {
  Box& panel = AddBox(canvas, "userSignInPanel").Hidden();
  FadeIn(panel);
  panel.Owner().Add<EnableDisable>().emptyObject = storyBox;
  director.userSignInPanel = panel.Owner();

  TextField& name = TextBox(panel, "nameInputField", Localised("IntroYourName")).At(0, -300).Sized(760, 124);
  name.characterLimit = kLongestName;
  name.submitted.Subscribe(director, [&director](const std::string& text) {
    // Submitting an empty field does nothing. The two buttons below don't check the field, so they
    // reach MakeStamp with an empty name too.
    if (!text.empty()) director.MakeStamp();
  });
  director.nameInputField = name;
  director.skipButton =
      ColorButton(panel, "skipButton", Localised("IntroSkip"), kOrange).At(-215, -470).Sized(330, 140);
  director.okayButton = FreeButton(panel, "okayButton", Localised("IntroSign")).At(175, -470).Sized(410, 140);
  for (const auto& button : {director.skipButton, director.okayButton})
    button->OnClick(director, &IntroUiManager::MakeStamp);
}

}  // namespace

void BuildIntroScene(Object& root) {
  BuildSoundAndHaptics(root);
  auto& director = root.AddChild("IntroUiManager").Add<IntroUiManager>();
  // Keys of the story's texts, in the order of the list.
  director.textsToShow = {"IntroStory1", "IntroStory2", "IntroStory3", "IntroStory4"};

  Canvas& canvas = AddCanvas(root, "introCanvas");
  Object& storyBox = BuildStoryBox(canvas, director);
  // Made after the story box but before the panels, so it covers the box and leaves the panels in
  // front. At zero opacity it starts out invisible.
  director.fader = AddPlate(canvas, "fader", {kNight}).Owner();
  director.fader->Get<Box>().opacity = 0;
  BuildFailPanel(canvas, director);
  BuildSignInPanel(canvas, director, storyBox);

  // Both scenes are built up front, so the director already holds the parts of the second one
  // while the first plays.
  director.scene1 = root.AddChild("scene1");
  director.scene2 = root.AddChild("scene2").SetActive(false);
  BuildPlaza(*director.scene1, director);
  BuildOffice(*director.scene2, director);
}

// Draws the building as a single finished mesh instead of separate stones. The props are its
// children, so they take on the scale and any turn the caller gives the returned object.
Object& AddShowBuilding(Object& parent, const city::Lot& lot, Vec3 position, float scale) {
  const BuildingDesign design = lot.Design();
  Object& building = parent.AddChild(lot.name, position).SetLocalScale(scale);
  building.Add<Model>(design.FinishedMesh(), BrickSheet::Current().solid);
  for (const auto& placed : design.props) AddProp(building, placed);
  return building;
}

}  // namespace pelvaro
