#include "game/staff/ManagerTutorial.h"

#include "game/construction/ConstructionManager.h"
#include "game/core/SoundManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/Guides.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kFlightSeconds = 1;
constexpr float kMessageSeconds = 3;

CameraController& View() { return *LayerManager::Instance()->cameraController; }

}  // namespace

StoredInt ManagerTutorial::IsStarted(bool isDigManager) {
  return isDigManager ? StoredInt{"IsDmTutorialStart", 0} : StoredInt{"IsCmTutorialStart", 0};
}

void ManagerTutorial::OnStart() {
  for (const bool isDigManager : {true, false}) {
    const bool isStarted = IsStarted(isDigManager).IsOn();
    // Nobody calls a second time, so an office that was shown but never tapped must be there too.
    const bool wasCalled = isDigManager ? LayerManager::IsManagerTutorialCalledFromLm.IsOn()
                                        : ConstructionManager::IsCmTutorialStartedFromCm.IsOn();
    LessonOf(isDigManager).container->SetActive(isStarted || wasCalled);
    if (wasCalled && !isStarted) StartRoutine(BackToOffice(isDigManager));
  }
}

void ManagerTutorial::ShowManagerTutorialPanel(int value) { StartRoutine(LeadToOffice(value)); }

Routine ManagerTutorial::LeadToOffice(int value) {
  co_await Until(MayGuideTakeOver);
  const Lesson& lesson = FlyToOffice(value == 1);
  managerTutorialPanel->SetActive(true);
  SoundManager::Instance()->PlayTutorialSound();
  co_await Seconds(kMessageSeconds);
  managerTutorialPanel->SetActive(false);
  // The message asks for a tap on the office, which may come before it is gone.
  if (!IsStarted(value == 1).IsOn()) lesson.clickHand->SetActive(true);
}

/// The hand comes back where the guide left it, so that it points at the office and not at a button over it.
/// Of two offices, the second waits until the first has been tapped and its panel closed.
Routine ManagerTutorial::BackToOffice(bool isDigManager) {
  co_await Until(MayGuideTakeOver);
  if (IsStarted(isDigManager).IsOn()) co_return;
  const Lesson& lesson = FlyToOffice(isDigManager);
  co_await Seconds(kFlightSeconds);
  if (!IsStarted(isDigManager).IsOn()) lesson.clickHand->SetActive(true);
}

const ManagerTutorial::Lesson& ManagerTutorial::FlyToOffice(bool isDigManager) {
  const Lesson& lesson = LessonOf(isDigManager);
  GamePlayGui::Instance()->HidePopUp();
  View().DisableCameraTouchControls();
  lesson.container->SetActive(true);
  View().mobileTouchCamera->Tween().Position(lesson.cameraPosition, kFlightSeconds).Ease(Easing::Linear);
  return lesson;
}

void ManagerTutorial::ShowHireManagerTutorial(int value) {
  managerTutorialPanel->SetActive(false);
  LessonOf(value == 1).clickHand->SetActive(false);
  LessonOf(value == 1).hireHint->SetActive(true);
  View().EnableCameraControls();
}

void ManagerTutorial::ShowManagerSelectionTutorial() const {
  digging.hireHint->SetActive(false);
  construction.hireHint->SetActive(false);
}

}  // namespace pelvaro
