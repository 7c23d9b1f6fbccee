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
    LessonOf(isDigManager).clickHand->SetActive(wasCalled && !isStarted);
  }
}

void ManagerTutorial::ShowManagerTutorialPanel(int value) { StartRoutine(LeadToOffice(value)); }

Routine ManagerTutorial::LeadToOffice(int value) {
  co_await Until(MayGuideTakeOver);
  const Lesson& lesson = LessonOf(value == 1);
  GamePlayGui::Instance()->HidePopUp();
  View().DisableCameraTouchControls();
  managerTutorialPanel->SetActive(true);
  lesson.container->SetActive(true);
  SoundManager::Instance()->PlayTutorialSound();
  View().mobileTouchCamera->Tween().Position(lesson.cameraPosition, kFlightSeconds).Ease(Easing::Linear);
  co_await Seconds(kMessageSeconds);
  managerTutorialPanel->SetActive(false);
  // The message asks for a tap on the office, which may come before it is gone.
  if (!IsStarted(value == 1).IsOn()) lesson.clickHand->SetActive(true);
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
