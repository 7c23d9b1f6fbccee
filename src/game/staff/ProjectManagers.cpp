/*
 * Draws managers from templates, keeps the hired ones in a list, and puts them on and off the
 * field. A draw waits in `lastHiredManager` until it is added to the list, and from then on the
 * list, cards and slot share that object. A card activates its manager here, which first sends the
 * previous one of that kind through the slot to `DeactivateManager` and onto a new, resting card.
 * Hires and changes on the field are saved at once, but nothing is saved before `OnStart` has read
 * the store.
 */
#include "game/staff/ProjectManagers.h"

#include "engine/scene/Random.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/staff/Manager.h"
#include "game/staff/ManagerCanvas.h"
#include "game/staff/ManagerTutorial.h"
#include "game/staff/panels/AvailableManager.h"
#include "game/staff/panels/HiredDigManagerPanel.h"
#include "game/staff/panels/ManagerSelectionPanel.h"
#include "game/staff/panels/NewHirePanel.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr StoredInt TotalHiredManagers{"TotalHiredManagers", 0};

constexpr std::array kMaleManagerNames{
    "Terry",    "Ruben",       "Jimmy",  "Richard", "Flint",    "Chris",   "Harold",  "Samuel", "Matthew",
    "Cyrus",    "Anthony",     "Ethan",  "Richard", "Jose",     "Anthony", "Lopez",   "Thomas", "Edwards",
    "Lawrence", "Phillip",     "Steven", "Price",   "Jeremy",   "Johnny",  "Alan",    "Martin", "Keith",
    "Bruce",    "Christopher", "Arthur", "Ryan",    "Nicholas", "Jarvis",  "Darrick", "Walton", "Eliseo"};
constexpr std::array kFemaleManagerNames{
    "Amanda", "Stacey",  "Monica", "Megan",  "Audrey", "Claudia",     "Cindy",  "Flora", "Margaret",
    "Johnny", "Alan",    "Martin", "Keith",  "Bruce",  "Christopher", "Arthur", "Ryan",  "Nicholas",
    "Jarvis", "Darrick", "Walton", "Eliseo", "Jose",   "Anthony",     "Lopez"};

int PowerSpread() {
  constexpr int kLeast = -3, kMost = 4;
  return Random().Range(kLeast, kMost + 1);
}

/// Moves the text to a key that holds nothing yet, so that no save overwrites it.
void SetRosterAside(const std::string& text) {
  const std::string firstKey = "hiredAllManagersUnreadable";
  std::string key = firstKey;
  // Takes the first free key: the plain name, then the name with 2, 3 and so on appended.
  for (int copy = 2; StoredText(key).Exists(); ++copy) key = firstKey + std::to_string(copy);
  // Written before the original is deleted, so that the text is never without a key.
  StoredText(key).Set(text);
  ProjectManagers::hiredAllManagers.Delete();
  Manager::ForgetShift(CurrentManager::DiggingManager);
  Manager::ForgetShift(CurrentManager::ConstructionManager);
  Log::Warning("The staff roster cannot be read. It is kept as \"{}\".", key);
}

}  // namespace

void ProjectManagers::OnCreate() {
  if (Preferences::Instance().is_managers == 1) {
    TakeInstance();
  } else {
    // Deactivation can raise a save moment, but `_isLoaded` is still false then, so the stored
    // roster stays untouched.
    Owner().SetActive(false).Destroy();
  }
}

void ProjectManagers::OnStart() {
  if (hiredAllManagers.Exists()) LoadRoster();
  _isLoaded = true;
}

void ProjectManagers::OnFrame() {
  for (const Kind* kind : {&digging, &construction}) {
    if (kind->activeManager) kind->canvas->UpdateText(kind->activeManager->GetRemainingTime());
  }
}

void ProjectManagers::LoadRoster() {
  auto stored = ManagerData::FromJson(hiredAllManagers.Get());
  if (!stored) return SetRosterAside(hiredAllManagers.Get());
  managers = std::move(*stored);
  for (const DataPtr& data : managers.managerList) {
    lastHiredManager = data;
    // Ids are places in the list, counted from 0, and cards build their storage keys from them.
    // Reordering the list or removing an entry would give a manager the stored rest of another.
    data->managerId = totalHiredManagers++;
    // Counts the names already given out, so that the next draw goes on from there instead of
    // starting over.
    ++(data->isFemaleManager ? _femaleNameIndex : _maleNameIndex);
    RestorePictures(*data);
    KindOf(data->isDigManager).hiredPanel->ShowHiredManagersOnStart(data);
  }
}

// The two pictures are matched separately, the portrait by `isFemaleManager` and the boost icon by
// type, so they may come from different templates. A picture without a match stays as it was.
void ProjectManagers::RestorePictures(Data& data) {
  for (const Data& model : KindOf(data.isDigManager).templates.at(IndexOf(data.managerRank)).managerData) {
    if (model.isFemaleManager == data.isFemaleManager) data.managerIcon = model.managerIcon;
    if (model.mangerType == data.mangerType) data.boostTypeIcon = model.boostTypeIcon;
  }
}

void ProjectManagers::SaveData() const {
  // A save before the load would put an empty roster over the stored one, and an activation during
  // the load would store a hired count that is still growing.
  if (!_isLoaded) return;
  hiredAllManagers.Set(managers.ToJson());
  TotalHiredManagers.Set(totalHiredManagers);
}

void ProjectManagers::OpenPanel(bool isDigManager) {
  if (const StoredInt started = ManagerTutorial::IsStarted(isDigManager); !started.IsOn()) {
    managerTutorial->ShowHireManagerTutorial(isDigManager ? 1 : 0);
    // `LeadToOffice` and `BackToOffice` check this flag after their waits, so a tap made meanwhile
    // keeps the hand from appearing.
    started.Set(1);
  }
  ShowManagerPanel(isDigManager ? ManagerPanel::DigManagerPanel : ManagerPanel::ConsManagerPanel);
}

void ProjectManagers::ShowManagerPanel(ManagerPanel panel) {
  // Must keep the order of `ManagerPanel`, whose value is the index.
  const std::array<BasePanel*, 4> panels{&*digging.hiredPanel, &*construction.hiredPanel,
                                         &*managerSelectionPanel, &*managerNewHirePanel};
  GamePlayGui::Instance()->ShowManagerPanel(*panels.at(static_cast<std::size_t>(panel)));
  vibrationManager::vibration(5, ImpactFeedback::Medium);
  SoundManager::Instance()->PlaAllPanelOpenSound();
}

void ProjectManagers::ShowManagerTutorial(int value) const {
  managerTutorial->ShowManagerTutorialPanel(value);
}

DataPtr ProjectManagers::GetManager(ManagerRank rank, bool isDigging) {
  const auto& templates = KindOf(isDigging).templates.at(IndexOf(rank)).managerData;
  // A new object made from the template, so the changes below do not reach the template.
  const auto data = std::make_shared<Data>(Random().Pick(templates));
  // Two spreads of -3 to 4 add up to -6 to 8, so a template of 20 gives 14 to 28, with the
  // extremes rarer than the middle.
  data->managerPower += PowerSpread() + PowerSpread();
  // Not yet taken: until `AddManagerToList` raises the count, another draw gets the same id.
  data->managerId = totalHiredManagers;
  data->managerName = TakeName(data->isFemaleManager);
  return lastHiredManager = data;
}

std::string ProjectManagers::TakeName(bool isFemale) {
  // The index only grows and the remainder wraps it: with 25 female names, index 25 gives the
  // first name again.
  return isFemale ? kFemaleManagerNames[_femaleNameIndex++ % kFemaleManagerNames.size()]
                  : kMaleManagerNames[_maleNameIndex++ % kMaleManagerNames.size()];
}

void ProjectManagers::AddManagerToList() {
  // Needs a fresh draw each time, as a second call would list the same object twice.
  managers.AddManager(lastHiredManager);
  ++totalHiredManagers;
  // The hire and its price are stored together.
  SaveData();
  GameManager::Instance()->SaveData();
}

void ProjectManagers::ActivateManager(const DataPtr& data) {
  Kind& kind = KindOf(data->isDigManager);
  // Must come before the new figure is stored, because this leads to `DeactivateManager`, which
  // takes down whatever `activeManager` holds.
  if (kind.activeManager) kind.hiredPanel->UnAssignHiredManager();
  const Template& figure = data->isFemaleManager ? femaleManager : maleManager;
  kind.activeManager = Owner().Instantiate("manager", figure).Get<Manager>();
  kind.activeManager->UpdateManagerData(
      data->isDigManager ? CurrentManager::DiggingManager : CurrentManager::ConstructionManager, *data,
      *kind.managerPath);
  // Comes after the figure is set, because the slot reads `activeManager` as soon as it is
  // enabled.
  kind.hiredPanel->AssignHiredManager(data);
  kind.canvas->ShowPanel(data->boostTypeIcon);
  SaveData();
}

void ProjectManagers::DeactivateManager(const DataPtr& data) {
  Kind& kind = KindOf(data->isDigManager);
  // Expects a figure on the field. The reference is emptied before the figure is told to leave, so
  // nothing can reach it through `activeManager` any more.
  std::exchange(kind.activeManager, nullptr)->UnAssignManager();
  kind.hiredPanel->ShowUnAssignManagerInPanel(data);
  kind.canvas->HidePanel();
  SaveData();
}

AvailableManager& ProjectManagers::GetAvailAbleManager(Object& parent) const {
  return parent.Instantiate("availableManager", availableManager).Get<AvailableManager>();
}

}  // namespace pelvaro
