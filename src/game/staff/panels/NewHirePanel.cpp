/*
 * Enabling the panel reads the selected rank, and Draw then picks a manager of that rank, fills
 * the labels and starts the reveal routine. The routine reads `managerData` only after the spin,
 * so Draw has to store it first. HideResult runs on disabling and before a re-roll, which leaves
 * the labels and buttons hidden for the next reveal.
 */
#include "game/staff/panels/NewHirePanel.h"

#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/staff/ProjectManagers.h"
#include "game/staff/panels/HiredDigManagerPanel.h"

namespace pelvaro {
namespace {

using namespace engine;

// The spin lasts rounds times portraits times step: with 5 portraits, 4 * 5 * 0.1 gives 2 seconds.
constexpr int kSpinRounds = 4;
constexpr float kSpinStepSeconds = 0.1f;
constexpr float kPunch = 0.1f;
constexpr float kLongPause = 0.7f;
constexpr float kShortPause = 0.3f;

void Settle(Object& object) {
  // Tweens are killed first, or a punch still running could go on changing the scale after it is
  // set to 1.
  object.Tween().KillAll();
  object.SetLocalScale(1);
}

}  // namespace

void NewHirePanel::OnEnable() {
  hiredManagerRank = DataManager::SelectedManagerRank();
  Draw();
}

void NewHirePanel::OnclickOkButton() {
  ProjectManagers& staff = *ProjectManagers::Instance();
  staff.AddManagerToList();
  staff.KindOf(isDigManager).hiredPanel->ShowHiredManagerInPanel(managerData);
  staff.ShowManagerPanel(isDigManager ? ManagerPanel::DigManagerPanel : ManagerPanel::ConsManagerPanel);
}

void NewHirePanel::ReRollButtonClick() {
  // The routine has to stop before anything is hidden. Left running, it would bring the old result
  // back step by step and compete with the new spin for the portrait.
  StopRoutines();
  HideResult();
  Draw();
}

void NewHirePanel::PunchScale(Object& object) {
  Settle(object.SetActive(true));
  object.Tween().PunchScale(Vec3{kPunch}, kSpinStepSeconds);
}

void NewHirePanel::Draw() {
  managerData = ProjectManagers::Instance()->GetManager(hiredManagerRank, isDigManager);
  title->SetText(managerData->NameText());
  managerRank->SetText(managerData->RankText());
  boostValue->SetText(managerData->PowerText());
  boostValue->icon = managerData->boostTypeIcon;
  paintRank(hiredManagerRank);
  StartRoutine(SpinAndReveal());
}

void NewHirePanel::HideResult() const {
  for (const auto& label : {title, managerRank, boostValue}) label->SetActive(false);
  for (const auto& object : {reRollButton, oKButton, tutorialPanel}) object->SetActive(false);
}

Routine NewHirePanel::SpinAndReveal() {
  for (int round = 0; round < kSpinRounds; ++round) {
    for (const Sprite& picture : isDigManager ? diggingPortraits : constructionPortraits) {
      portrait->sprite = picture;
      PunchScale(portrait->Owner());
      co_await Seconds(kSpinStepSeconds);
    }
  }
  portrait->sprite = managerData->managerIcon;
  // Ends the punch of the last spin step, so the final portrait rests at full size.
  Settle(portrait->Owner());
  SoundManager::Instance()->PlayLimitedOfferAnimationSound();
  co_await Seconds(kLongPause);

  // Each number is the pause after its entry. Counted from the final portrait, the title shows at
  // 0.7 s, the rank at 1.4, the boost at 2.1, the re-roll button at 2.4 and OK at 3.1.
  const std::vector<std::pair<Ref<Object>, float>> steps{{title->Owner(), kLongPause},
                                                         {managerRank->Owner(), kLongPause},
                                                         {boostValue->Owner(), kShortPause},
                                                         {reRollButton, kLongPause},
                                                         {oKButton, kLongPause}};
  for (const auto& step : steps) {
    PunchScale(*step.first);
    co_await Seconds(step.second);
  }
  // The flag is stored for each kind of manager, so each has its own first-time hint. A re-roll
  // before this point stops the routine and leaves the flag unset.
  if (const StoredInt hinted{"IsDmManagerHired" + KindSuffix(isDigManager), 0}; !hinted.IsOn()) {
    hinted.Set(1);
    tutorialPanel->SetActive(true);
  }
}

}  // namespace pelvaro
