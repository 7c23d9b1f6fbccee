#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/core/Tunable.h"

namespace pelvaro {

/// The tunables of one record of the A/B file. A member that the file leaves out reads as zero.
struct TunedValues {
  TunableValue Of(const Tunable& tunable) const;

  std::map<std::string, TunableValue> byKey;
  float app_open_ad_frequency = 0;
  bool is_toggle_ads = false;
};

namespace Ads_Integration {

struct GameData : TunedValues {
  /// The percentage of players who take part in the test.
  int abTestUsers = 0;
};

}  // namespace Ads_Integration

/// One test case.
struct TestData : TunedValues {
  bool CarriesData() const;

  std::optional<std::string> id;
  /// Its weight in the draw.
  int panelSize = 0;
  std::string shop_instant_cash_gems;
  std::string shop_instant_cash_time;
};

/// The A/B configuration file.
struct RootData {
  static constexpr int kTestCases = 12;

  /// Throws when the text is no JSON, has no `defaultValues` object, or holds a member of the wrong type.
  static RootData Parse(const std::string& text);

  Ads_Integration::GameData defaultValues;
  /// The cases "A" to "L".
  std::array<TestData, kTestCases> abTests;
};

}  // namespace pelvaro
