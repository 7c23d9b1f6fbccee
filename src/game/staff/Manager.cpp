/*
 * Drives the figure through a cycle of four states, with one countdown that serves the shift and
 * the rest in turn. OnFrame advances the walk or the countdown, and BeginShift, EndShift and
 * ArriveHome make the changes between states. They go through Enter, which sets the animation and
 * saves status and time together. UpdateManagerData has to come first, since it supplies the path
 * and the timer that the rest relies on.
 */
#include "game/staff/Manager.h"

#include <array>

#include "game/core/GameManager.h"
#include "game/core/TimeTexts.h"

namespace pelvaro {
namespace {

using namespace engine;

// The result becomes part of the stored keys, so changing a name cuts off what was saved under it.
std::string NameOf(CurrentManager kind) {
  return kind == CurrentManager::DiggingManager ? "DiggingManager" : "ConstructionManager";
}

std::string NameOf(ManagerState state) {
  // In the order of ManagerState, whose value is the index.
  constexpr std::array kNames{"ComeToWork", "BackFromWork", "Working", "Waiting"};
  return kNames.at(static_cast<std::size_t>(state));
}

StoredText StatusOf(CurrentManager kind) { return {"ActiveManagerStatus" + NameOf(kind)}; }

PersistedCountdown TimerOf(CurrentManager kind, float workingTime) {
  return {"ActiveManagerTimer" + NameOf(kind), "ActiveManagerTime" + NameOf(kind), workingTime};
}

}  // namespace

void Manager::UpdateManagerData(CurrentManager kind, const Data& data, PathScript& path) {
  currentManager = kind;
  managerData = data;
  _comingPath = path;
  Owner().SetPosition(path.At(0));
  dress(kind, data.managerRank);

  _timer = TimerOf(kind, data.duration);
  _timer->Restore();
  const std::string status = StatusOf(kind).Get();
  // A figure that was walking home is put there at once and rests. Any other status, an empty one
  // included, sends it out from the start of the path.
  if (status == NameOf(ManagerState::Waiting) || status == NameOf(ManagerState::BackFromWork)) {
    ArriveHome();
  } else {
    BeginShift();
  }
}

void Manager::UnAssignManager() {
  DefaultWork();
  // Set before Enter, whose save would otherwise write the kind's keys once more. At home the same
  // flag makes ArriveHome destroy the figure.
  isUnAssigned = true;
  const bool wasOnTheWay = managerState == ManagerState::ComeToWork;
  // On the way out the index goes one back, so 3 becomes 2, but never below 0.
  _follower.Begin(*_comingPath, std::max(0, _follower.index - (wasOnTheWay ? 1 : 0)));
  Enter(ManagerState::BackFromWork);
  ForgetShift(currentManager);
}

void Manager::ForgetShift(CurrentManager kind) {
  StatusOf(kind).Delete();
  TimerOf(kind, 0).DeleteKeys();
}

std::string Manager::GetRemainingTime() const {
  const std::string time = TimeText(_timer->Remaining(), TimeForm::ClockMinutes);
  return isManagerWorking ? time : Tr("Ready") + " " + time;
}

float Manager::GetFillBarValue() const {
  const auto remaining = static_cast<float>(_timer->Remaining());
  // The bar empties during a shift and fills during a rest. With 15 of 60 seconds left in a shift
  // it shows 0.25; with 10 of 40 left in a rest, 0.75.
  return Clamp01(isManagerWorking ? remaining / managerData.duration
                                  : 1 - remaining / managerData.coolDownTime);
}

void Manager::DoWork() const {
  GameManager& economy = *GameManager::Instance();
  const int power = managerData.managerPower;
  switch (managerData.mangerType) {
    case ManagerType::DiggingPower: return economy.IncreaseDiggingPower(power);
    case ManagerType::DiggingEarning: return economy.IncreaseDiggingEarning(power);
    case ManagerType::UpgradeCost: return economy.DecreaseUpgradeCost(power);
    case ManagerType::TruckCapacity: return economy.IncreaseTruckCapacity(power);
    case ManagerType::TruckPower: return economy.IncreaseTruckPower(power);
    case ManagerType::None: return;
  }
}

// Undoes DoWork type by type, so a new ManagerType needs a case in both.
void Manager::DefaultWork() const {
  GameManager& economy = *GameManager::Instance();
  switch (managerData.mangerType) {
    case ManagerType::DiggingPower: return economy.DefaultDiggingPower();
    case ManagerType::DiggingEarning: return economy.DefaultDiggingEarning();
    case ManagerType::UpgradeCost: return economy.DefaultUpgradeCost();
    case ManagerType::TruckCapacity: return economy.DefaultTruckCapacity();
    case ManagerType::TruckPower: return economy.DefaultTruckPower();
    case ManagerType::None: return;
  }
}

// The countdown ticks only in Working and Waiting, so the frames spent walking do not use up the
// shift or the rest.
void Manager::OnFrame() {
  constexpr auto kArrived = PathFollower::Step::Arrived;
  switch (managerState) {
    case ManagerState::ComeToWork:
      if (_follower.Advance(*_comingPath, kWalkingSpeed) == kArrived) Enter(ManagerState::Working);
      break;
    case ManagerState::Working:
      if (_timer->Tick()) EndShift();
      break;
    case ManagerState::BackFromWork:
      if (_follower.Retreat(*_comingPath, kWalkingSpeed) == kArrived) ArriveHome();
      break;
    case ManagerState::Waiting:
      if (!_timer->Tick()) break;
      // Set before BeginShift, because Enter saves the time at once and would store the finished
      // rest's.
      _timer->SetRemaining(managerData.duration);
      BeginShift();
      break;
  }
}

void Manager::OnSaveMoment() {
  if (isUnAssigned) return;
  _timer->Save();
  StatusOf(currentManager).Set(NameOf(managerState));
}

void Manager::OnReturn() {
  if (!isUnAssigned) _timer->Restore();
}

void Manager::Enter(ManagerState state) {
  managerState = state;
  animator->SetBool("IsWalk", state == ManagerState::ComeToWork || state == ManagerState::BackFromWork);
  animator->SetBool("IsWork", state == ManagerState::Working);
  OnSaveMoment();
}

void Manager::BeginShift() {
  DoWork();
  isManagerWorking = true;
  Enter(ManagerState::ComeToWork);
}

void Manager::EndShift() {
  DefaultWork();
  isManagerWorking = false;
  // The rest's length is saved along with BackFromWork, and UpdateManagerData reads that pair as a
  // rest. It starts to run down once the figure is home.
  _timer->SetRemaining(managerData.coolDownTime);
  Enter(ManagerState::BackFromWork);
}

void Manager::ArriveHome() {
  if (isUnAssigned) return Owner().Destroy();
  _follower.TurnTo(_comingPath->At(1));
  Enter(ManagerState::Waiting);
}

}  // namespace pelvaro
