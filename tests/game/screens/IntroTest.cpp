/*
 * Plays the story that comes before the main game, from the falling tower to the signed name, and
 * checks that it ends in the GamePlayNew scene. The fixture marks the intro as not completed
 * before launch, so that the launch leads into it. PlayToTheContract is the short way to the name
 * panel for tests that are not about the story itself. Progress is awaited by scene name or
 * visible object, with fixed waits in between for panels to settle.
 */
#include "game/core/Preferences.h"
#include "game/screens/intro/CharacterMovement.h"
#include "game/screens/intro/IntroUiManager.h"
#include "playtest/Bot.h"
#include "support/Playing.h"

using namespace engine;
using namespace pelvaro;

namespace {

class Intro : public Playing {
 protected:
  Intro() { Preset("IsIntroCompleted", 0); }

  static IntroUiManager& Director() { return *IntroUiManager::Instance(); }
  bool Reaches(const std::string& scene) {
    return WaitUntil([&] { return Scenes::CurrentName() == scene; }, 5);
  }
  bool Shows(const char* name) {
    return WaitUntil([name] { return IsShowing(name); }, 30);
  }
  void PlayToTheContract() {
    Launch();
    ASSERT_TRUE(Shows("levelFail"));
    Wait(0.5);
    Tap("answerButton");
    ASSERT_TRUE(Shows("userSignInPanel"));
    Wait(0.5);
  }
};

TEST_F(Intro, TheTowerFallsTheCityGrowsAndTheNameIsKept) {
  Launch();
  ASSERT_TRUE(Reaches("IntroScene"));
  EXPECT_FALSE(IsShowing("loadObject"));
  // The last body in the list is taken as the roof. It has to keep its height for the first 4
  // seconds and be more than 3 units lower once the failure panel shows.
  const Object& roof = Scenes::Find<RigidFallScript>()->rigidbodies.back()->Owner();
  const Vec3 built = roof.Position();
  Wait(4);
  EXPECT_EQ(TextOf("txt"), Tr("IntroStory1"));
  EXPECT_NEAR(roof.Position().y, built.y, 0.01);
  ASSERT_TRUE(Shows("levelFail"));
  EXPECT_LT(roof.Position().y, built.y - 3);
  Wait(0.5);
  ExpectTextsFitInEveryLanguage();

  Tap("answerButton");
  // The second tap comes straight after the first. Had it started the story again, the text 8
  // seconds later would not be IntroStory3.
  Tap("answerButton");
  Wait(8);
  EXPECT_EQ(TextOf("titleText"), "Rudira");
  EXPECT_EQ(TextOf("txt"), Tr("IntroStory3")) << "a second tap must not run the story twice";
  const Object& lastBuilding = *Director().buildingScaler->buildings.back();
  // The last building is still flat here and must have height by the time the sign-in panel shows.
  EXPECT_EQ(lastBuilding.LocalScale().y, 0);
  ASSERT_TRUE(Shows("userSignInPanel"));
  EXPECT_GT(lastBuilding.LocalScale().y, 0);
  Wait(0.5);
  ExpectTextsFitInEveryLanguage();

  Tap("nameInputField");
  // The name holds a letter outside ASCII, so it also checks that such input survives typing,
  // saving and a kill.
  Type("Zoë");
  Frames(2);
  EXPECT_FALSE(Director().skipButton->IsInteractable());
  Tap("okayButton");
  ASSERT_TRUE(Reaches("GamePlayNew"));
  EXPECT_FALSE(IsShowing("loadObject"));

  KillAndRelaunch();
  EXPECT_EQ(Preferences::UserName.Get(), "Zoë");
}

TEST_F(Intro, WithNoNameOnlySkippingWorksAndItCountsOnce) {
  PlayToTheContract();
  EXPECT_FALSE(Director().okayButton->IsInteractable());
  Tap("skipButton");
  // Counted after the first tap, so that any report added by the second tap shows up as a
  // difference below.
  const int reports = CountEvents("log_intro_with");
  EXPECT_GT(CountEvents("\"skip\""), 0);
  Tap("skipButton");
  ASSERT_TRUE(Reaches("GamePlayNew"));
  EXPECT_EQ(CountEvents("log_intro_with"), reports);
  EXPECT_EQ(Preferences::UserName.Get(), "Boss");
}

TEST_F(Intro, ItBeginsAgainAfterQuittingAndTheBotGetsThrough) {
  PlayToTheContract();
  // Quitting at the contract leaves the intro unfinished, so the next launch must begin it again
  // instead of entering the game.
  Quit();
  Launch();
  ASSERT_TRUE(Reaches("IntroScene"));
  Autoplay(*this, 45);
  EXPECT_EQ(Scenes::CurrentName(), "GamePlayNew");
  EXPECT_NE(Preferences::UserName.Get(), "Boss");
}

TEST_F(Intro, EveryLineFitsTheStoryBox) {
  Launch("IntroScene");
  // With the routines stopped, the story does not replace a line while it is being measured.
  Director().StopRoutines();
  for (const std::string& key : Director().textsToShow) {
    Director().txt->SetText(Localised(key));
    ExpectTextsFitInEveryLanguage();
  }
}

}  // namespace
