#pragma once

#include <array>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/storage/Stored.h"
#include "game/core/SavingComponent.h"
#include "game/staff/ManagerData.h"

namespace pelvaro {

class AvailableManager;
class HiredDigManagerPanel;
class Manager;
class ManagerCanvas;
class ManagerSelectionPanel;
class ManagerTutorial;
class NewHirePanel;
class PathScript;

enum class ManagerPanel { DigManagerPanel, ConsManagerPanel, SelectionManager, NewHirePanel };

/// The templates that managers of one rank and kind are drawn from.
struct ManagersData {
  std::vector<Data> managerData;
};

/// Keeps the roster of hired managers, draws new ones, and has one of each kind on the field at most.
/// There is no instance while the feature is switched off.
class ProjectManagers : public SavingComponent, public engine::Singleton<ProjectManagers> {
 public:
  /// What the digging managers and the construction managers each have for themselves.
  struct Kind {
    std::array<ManagersData, kManagerRanks.size()> templates;
    engine::Ref<PathScript> managerPath;
    engine::Ref<HiredDigManagerPanel> hiredPanel;
    engine::Ref<ManagerCanvas> canvas;
    /// Empty while none is on the field.
    engine::Ref<Manager> activeManager;
  };

  static constexpr engine::StoredText hiredAllManagers{"hiredAllManagers"};

  ProjectManagers() : SavingComponent(kOnDisable | kOnFocusLoss | kOnPause) {}

  void OpenPanel(bool isDigManager);
  void ShowManagerPanel(ManagerPanel panel);
  /// 1 for digging, 0 for construction.
  void ShowManagerTutorial(int value) const;

  /// Draws a new manager, who joins the roster only with `AddManagerToList`.
  DataPtr GetManager(ManagerRank rank, bool isDigging);
  DataPtr GetOrdinaryManager(bool isDigging) { return GetManager(ManagerRank::Ordinary, isDigging); }
  DataPtr GetRareManager(bool isDigging) { return GetManager(ManagerRank::Rare, isDigging); }
  DataPtr GetEpicManager(bool isDigging) { return GetManager(ManagerRank::Epic, isDigging); }
  DataPtr GetLegendaryManager(bool isDigging) { return GetManager(ManagerRank::Legendary, isDigging); }
  void AddManagerToList();

  void ActivateManager(const DataPtr& data);
  void DeactivateManager(const DataPtr& data);
  AvailableManager& GetAvailAbleManager(engine::Object& parent) const;

  void SaveData() const;

  Kind& KindOf(bool isDigManager) { return isDigManager ? digging : construction; }

  engine::Template maleManager;
  engine::Template femaleManager;
  engine::Template availableManager;
  Kind digging;
  Kind construction;
  engine::Ref<ManagerSelectionPanel> managerSelectionPanel;
  engine::Ref<NewHirePanel> managerNewHirePanel;
  engine::Ref<ManagerTutorial> managerTutorial;

  ManagerData managers;
  DataPtr lastHiredManager;
  int totalHiredManagers = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnSaveMoment() override { SaveData(); }

  void LoadRoster();
  void RestorePictures(Data& data);
  std::string TakeName(bool isFemale);

  std::size_t _maleNameIndex = 0;
  std::size_t _femaleNameIndex = 0;
  bool _isLoaded = false;
};

}  // namespace pelvaro
