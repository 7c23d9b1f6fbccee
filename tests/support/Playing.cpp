/*
 * Brings a test into the game scene with chosen stored values and tunables, and lets it close,
 * kill and reopen the game there. Changed tunables go into a file in a site folder of the test's
 * own, which the options name as the site, so they count from the next launch. Coins and gems are
 * written straight into the running game's economy, so they can be set only once the game is up.
 */
#include "support/Playing.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/core/EventManagerScript.h"

using namespace engine;
using namespace pelvaro;

Playing::Playing() {
  Preset("IsIntroCompleted", 1);
  Preset("IsTutorialCompleted", 1);
  // Nothing opens by itself unless a test asks for it.
  Preset("IsDiamondsBoosterGuideDone", 1);
  Preset("NotShowAgain", 1);
  Tune("is_vip_subscription_active", 0);
  Tune("is_Limited_offer_active", 0);
  Tune("is_diggingManager_active", 0);
  Tune("is_constructionManager_active", 0);
  Tune("is_offline_earning_active", 0);
  Preset("IsGemGuideTutorialDone", 1);
  // Nor does a tap change the machines' speed.
  Tune("is_tap_gradual", 2);
}

void Playing::Tune(const std::string& member, const std::string& json) {
  _tuned[member] = json;
  auto file = nlohmann::json::parse(ReadFile(Paths::Home() + "/site" + FirebaseAbTesting::kJsonPath));
  // The file is parsed afresh from the home folder at each call, so the earlier changes are laid
  // over it again. `at` throws for a name that the file does not list.
  for (const auto& [name, value] : _tuned) file["defaultValues"].at(name) = nlohmann::json::parse(value);
  _site.Write(FirebaseAbTesting::kJsonPath, file.dump());
  options.setup.paths.site = "file://" + _site.Path();
}

void Playing::EnterGame() {
  Launch();
  if (!WaitUntil([] { return Scenes::CurrentName() == "GamePlayNew"; })) {
    throw std::runtime_error("The launch got no further than " + Scenes::CurrentName());
  }
  Frames(3);
}

void Playing::Relaunch(double secondsClosed) {
  Quit();
  Away(secondsClosed);
  EnterGame();
}

void Playing::KillAndRelaunch(double secondsClosed) {
  Kill();
  Away(secondsClosed);
  EnterGame();
}

void Playing::SetCoins(double coins) {
  Economy().totalMoney = Money(coins);
  EventManagerScript::MoneyUpdateCalled();
}

void Playing::SetGems(int gems) {
  Economy().totalDiamonds = gems;
  Gui().UpdateDiamonds();
}

int Playing::CountEvents(const std::string& text) const {
  std::ifstream journal(dataFolder.Path() + "/events.jsonl");
  int count = 0;
  // A line that holds the text twice still counts once, and a journal that cannot be opened gives
  // 0.
  for (std::string line; std::getline(journal, line);) count += line.find(text) != std::string::npos;
  return count;
}
