#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/storage/Stored.h"

namespace pelvaro {

/// Guides a new player through five steps, and takes up an interrupted one at the next launch. A guide stands
/// back while a panel is open, so the two never block each other.
class GameTutorial : public engine::Component {
 public:
  enum Step { kHire, kTap, kLevelUp, kSuperBonus, kProfitDouble, kStepCount };
  static constexpr int kTapsToLearn = 10;

  static constexpr engine::StoredInt TutorialCompleteIndex{"TutorialCompleteIndex", kHire};
  static constexpr engine::StoredInt IsWelcomeTutorialCompleted{"IsWelcomeTutorialCompleted", 0};
  static constexpr engine::StoredInt IsTapTapBoosterPanelDone{"IsTapTapBoosterPanelDone", 0};

  /// Empty once the tutorial is over.
  static const engine::Ref<GameTutorial>& Instance();

  /// The step that is due.
  void ShowTutorial();
  void TutorialIsCompleted();
  void IncrementTutorialCompleteIndex();

  // What the player has just done, in the order of the steps.
  void HideWelcomePanel();
  void HireButtonClick();
  void TutorialLevelUpButtonClick();
  void CloseLevelUpPanel();
  void HideSuperBonusPanel();
  void ShowGetFreeProfit();
  void HideProfitDoublePanel();

  void ActiveSkipButton() const { skipButton->SetActive(true); }
  static void HideCommonPanel(engine::Object& panel) { panel.SetActive(false); }
  static void playTutorialBgSound();
  void GetVolumeDownBgSound();
  void GetVolumeHighBgSound();
  int TapCount() const { return _tapCounter; }

  engine::Ref<engine::Object> welcomePanel;
  engine::Ref<engine::Object> skipButton;
  /// Holds the five guides below.
  engine::Ref<engine::Object> guides;
  engine::Ref<engine::Object> hireTutorial;
  engine::Ref<engine::Object> tapTapTutorial;
  engine::Ref<engine::Object> levelUpTutorial;
  engine::Ref<engine::Object> superBonusTutorial;
  engine::Ref<engine::Object> profitDoubleTutorial;
  engine::Ref<engine::Object> superActivateFreeButton;
  /// The other ways out of the super bulldozers' popup, which make room for the free one.
  std::vector<engine::Ref<engine::Object>> superUsualButtons;
  /// Holds the popups that show beside the stack.
  engine::Ref<engine::Object> overPanels;
  /// Popups beside the stack that a guide puts away.
  std::vector<engine::Ref<engine::Object>> hideOtherPanel;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  bool IsAnyPanelShowing() const;
  void ShowWelcomePanel();
  void ShowHireTutorial();
  void ShowLevelUpTutorial();
  void ShowSuperFree();
  void ShowGuide(engine::Object& guide);
  void HideGuide(engine::Object& guide);
  void OfferFreeSuperBonus(bool free) const;
  void CountTap();
  void ShowTutorialAfter(double seconds);
  void CallAttention(double delay);
  void FadeMusic(float volume, float seconds);

  int _tapCounter = 0;
  bool _isSuperFreeShown = false;
  engine::Tween _musicFade;
};

}  // namespace pelvaro
