/*
 * Changes the game's balances directly and then has the change announced or drawn, as a separate
 * step. Hiding the interface is a toggle that treats its two lists differently: one is faded, the
 * other deactivated.
 */
#include "game/screens/debug/CheatCanvas.h"

#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "platform/services/CrashLog.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kCheatTrillions = 1000;
constexpr int kCheatGems = 10000;
constexpr float kFadeSeconds = 0.01f;

}  // namespace

void CheatCanvas::OnStart() {
  if (FirebaseAbTesting::Instance()) SetActive(FirebaseAbTesting::IsDebugBuild());
}

void CheatCanvas::GiveCheatCoins() {
  // A reference, so the sum assigned below lands in the GameManager itself.
  Money& balance = GameManager::Instance()->totalMoney;
  balance = balance + Money(kCheatTrillions, MoneyPrefix::T);
  EventManagerScript::MoneyUpdateCalled();
}

void CheatCanvas::GiveCheatGems() {
  GameManager::Instance()->totalDiamonds += kCheatGems;
  GamePlayGui::Instance()->UpdateDiamonds();
}

void CheatCanvas::EnableMaxDebugger() {
  if (const auto& sdk = DravenorSdkManagerBase::Instance()) sdk->ShowMaxDebugger();
  // Recorded even when there is no SDK instance to show the debugger.
  Service<CrashLog>().RecordException("Showing Max Debugger");
}

void CheatCanvas::HideUi() {
  // Flipped before it is used: the first call fades to 0, the second back to 1.
  _isHidden = !_isHidden;
  for (const auto& faded : hideUiButtons) faded->Tween().Fade(_isHidden ? 0 : 1, kFadeSeconds);
  for (const auto& object : hideUiObjects) object->SetActive(!_isHidden);
}

}  // namespace pelvaro
