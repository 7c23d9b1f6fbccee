/*
 * Sets the keys of a game in progress directly in the store it is given. It does not commit them,
 * which is left to whoever owns the store.
 */
#include "playtest/Savegames.h"

#include "game/core/Money.h"

namespace pelvaro::savegames {

void CityUnderWay(engine::Store& store, int machines, int finishedParts) {
  for (const char* done :
       {"IsIntroCompleted", "IsTutorialCompleted", "IsGemGuideTutorialDone", "IsDiamondsBoosterGuideDone",
        "IsFirstTimeStart", "IsFirstTimeStartConstructionManager", "IsEffectShown"}) {
    store.SetInt(done, 1);
  }
  store.SetInt("totalChunksBuilt", finishedParts);
  store.SetInt("TotalEmployeesUnlocked", machines);
  store.SetFloat("EmployeeCurrentSpeed", 5);
  store.SetInt("CurrentLevel", 12);
  store.SetInt("TotalDiamonds", 2000);
  // Coins are stored as JSON text, unlike the gems, which are a plain integer.
  store.SetText("TotalMoney", Money(2, MoneyPrefix::M).ToJson());
}

}  // namespace pelvaro::savegames
