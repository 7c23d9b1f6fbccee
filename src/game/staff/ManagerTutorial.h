#pragma once

#include "engine/scene/Object.h"
#include "engine/storage/Stored.h"

namespace pelvaro {

/// Opens each kind's office and leads the player to it. A value is 1 for digging and 0 for construction.
class ManagerTutorial : public engine::Component {
 public:
  struct Lesson {
    /// The office and all around it.
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Object> clickHand;
    engine::Ref<engine::Object> hireHint;
    engine::Vec3 cameraPosition{0};
  };

  /// The player has been in that kind's office.
  static engine::StoredInt IsStarted(bool isDigManager);

  /// Waits for its turn among the guides.
  void ShowManagerTutorialPanel(int value);
  void ShowHireManagerTutorial(int value);
  void ShowManagerSelectionTutorial() const;

  Lesson& LessonOf(bool isDigManager) { return isDigManager ? digging : construction; }

  Lesson digging;
  Lesson construction;
  engine::Ref<engine::Object> managerTutorialPanel;

 private:
  void OnStart() override;

  engine::Routine LeadToOffice(int value);
  engine::Routine BackToOffice(bool isDigManager);
  /// Closes what is open and takes the camera to the office, where only a tap on it gives the camera back.
  const Lesson& FlyToOffice(bool isDigManager);
};

}  // namespace pelvaro
