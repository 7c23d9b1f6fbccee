#pragma once

#include <map>
#include <string>

#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"
#include "support/GameTest.h"

/// For stories that begin in the game scene, with the intro and the tutorial behind the player.
/// Set tunables and stored values first, then call `EnterGame`.
class Playing : public GameTest {
 protected:
  Playing();

  /// Changes a default of the A/B file for the next launch. `json` is the value as it stands in the file.
  void Tune(const std::string& member, const std::string& json);
  void Tune(const std::string& member, int value) { Tune(member, std::to_string(value)); }
  /// Also between launches.
  template <class T>
  void Preset(const std::string& key, T value) {
    WithStore([&](engine::Store& store) { store.Set<T>(key, value); });
  }

  /// Launches, and plays until the game scene has had its first frames.
  void EnterGame();
  void Relaunch(double secondsClosed = 0);
  void KillAndRelaunch(double secondsClosed = 0);

  static pelvaro::GameManager& Economy() { return *pelvaro::GameManager::Instance(); }
  static pelvaro::GamePlayGui& Gui() { return *pelvaro::GamePlayGui::Instance(); }
  static double Coins() { return Economy().totalMoney.ToDouble(); }
  static int Gems() { return Economy().totalDiamonds; }
  static void SetCoins(double coins);
  static void SetGems(int gems);

  /// How many lines of events.jsonl hold this text.
  int CountEvents(const std::string& text) const;

 private:
  TempFolder _site;
  std::map<std::string, std::string> _tuned;
};
