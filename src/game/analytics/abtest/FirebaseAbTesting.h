#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "game/analytics/abtest/RootData.h"

namespace pelvaro {

/// Fills `Preferences`, in memory, from the A/B file on the maker's web site, or from the failover values
/// when that cannot be had. A player is drawn into a test once; later launches keep the stored values.
class FirebaseAbTesting : public engine::Component, public engine::Singleton<FirebaseAbTesting> {
 public:
  static constexpr const char* kJsonPath = "/game/Pelvaro/pelvaro-idle-game-and.json";

  /// False while no scene holds the component.
  static bool IsDebugBuild() { return Instance() && Instance()->isDebugBuild; }
  static bool IsAbTestSet();
  static float GetRatioFromCohort(float value, float total) { return value / total * 100; }

  void FetchAbTestData();
  /// Does nothing once values are in place. A file that arrives afterwards is ignored.
  void ApplyFailOverValuesAndContinue(const std::string& reason);
  bool IsLoadFinished() const { return _abLoadFinished; }

  bool isDebugBuild = false;
  std::string jsonAddress;
  Ads_Integration::GameData gameData;

 private:
  void OnCreate() override;
  void OnStart() override { FetchAbTestData(); }

  engine::Routine Fetch();
  void Apply(const RootData& rootData);
  void ApplyingDefaultValues() const;
  void SetAbTest(const RootData& rootData, int countTestCases) const;
  void MarkAbLoaded();

  bool _abLoadFinished = false;
};

}  // namespace pelvaro
