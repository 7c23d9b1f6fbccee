/*
 * Shows the stored formation of the player who asked and stores a new one as soon as its button is
 * tapped. It moves no units itself; the choice is passed on through the stored keys alone.
 */
#include "game/soccer/hud/IngameFormation.h"

#include "game/soccer/SoccerKeys.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

const StoredInt& FormationOf(int player) { return player == 1 ? PlayerFormation : Player2Formation; }

}  // namespace

void IngameFormation::OnEnable() {
  Log::Info("formationChangeRequestID: {}", formationChangeRequestID);
  Log::Info("player1FormationID: {} | player2FormationID: {}", PlayerFormation.Get(), Player2Formation.Get());
  requestByLabel->SetText(Localised("SoccerRequestBy", formationChangeRequestID));
  Tick(FormationOf(formationChangeRequestID).Get());
}

void IngameFormation::OnTap(Object& button) {
  const auto number = NumberIn(button, "BtnFormation-");
  if (!number) return;
  // Button names count from 1 and formation ids from 0, so "BtnFormation-3" stores 2.
  const int formation = *number - 1;
  Tick(formation);
  FormationOf(formationChangeRequestID).Set(formation);
  Log::Info("New formation setting has been saved for Player {} | Formation ID: {}", formationChangeRequestID,
            formation);
}

void IngameFormation::Tick(int formation) {
  const bool exists = formation >= 0 && formation < std::ssize(availableFormationButtons);
  // The tick marks a choice by becoming a child of its button. With no button for the id it is
  // hidden and keeps its old parent.
  if (exists) tickGo->SetParent(*availableFormationButtons[formation]);
  tickGo->SetActive(exists);
}

}  // namespace pelvaro
