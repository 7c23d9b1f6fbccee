#include "game/core/Preferences.h"

#include <cmath>

#include "game/core/Tunables.h"
#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using PreferencesTest = EngineTest;

const Tunable& Row(std::string_view key) {
  return *std::ranges::find_if(Tunables(), [key](const Tunable& row) { return row.key == key; });
}

TEST_F(PreferencesTest, EveryValueHasItsOwnFieldAndKeyAndLastsOnlyOnceSaved) {
  std::vector<TunableValue> written;
  for (const Tunable& row : Tunables()) {
    const int number = 1000 + static_cast<int>(written.size());
    const TunableValue ofEachType[] = {number, number + 0.5f, std::to_string(number)};
    written.push_back(ofEachType[row.BuiltIn().index()]);
    std::visit([&](const auto& value) { engine::Store::Current().Set(row.key, value); }, written.back());
  }
  ASSERT_EQ(written.size(), 97u);
  Preferences::Instance().Load();
  engine::Store::Current().DeleteAll();
  Preferences::Instance().Save();
  Preferences::Instance().time_spent_level = 5;

  Relaunch();
  for (size_t i = 0; i < written.size(); ++i) {
    const Tunable& row = Tunables()[i];
    if (&row == &Row("session_count")) continue;
    EXPECT_EQ(row.Get(Preferences::Instance()), written[i]) << row.key;
  }

  Preferences::Instance().Reset();
  EXPECT_EQ(Preferences::Instance().interstitial_frequency, 90);
}

TEST_F(PreferencesTest, EachLaunchCountsOnce) {
  for (int launch = 1; launch <= 3; ++launch) {
    EXPECT_EQ(Preferences::Instance().session_count, launch);
    Preferences::Instance().Save();
    Preferences::Instance().Load();
    EXPECT_EQ(engine::Store::Current().GetInt("session_count"), launch);
    Relaunch();
  }
}

TEST_F(PreferencesTest, RemoteValuesFollowEachRowsRules) {
  const Preferences& preferences = Preferences::Instance();
  Row("interstitial_frequency").ApplyDefault(45);
  Row("interstitial_frequency").ApplyDefault(0);
  Row("bonus_speed").ApplyDefault(0);
  Row("bonus_golden").ApplyTestCase(0);
  Row("is_us_region").ApplyTestCase(1);
  Row("useBanner").ApplyDefault(1);
  EXPECT_EQ(preferences.interstitial_frequency, 45);
  EXPECT_EQ(preferences.bonus_speed, 0);
  EXPECT_EQ(preferences.bonus_golden, 1);

  for (const Tunable& row : Tunables()) row.ApplyFailover();
  EXPECT_EQ(preferences.interstitial_frequency, 90);
  EXPECT_EQ(preferences.offline_max_limit_hours, 2);
  EXPECT_EQ(preferences.useBanner, 1);
  EXPECT_EQ(preferences.is_us_region, 1);
  EXPECT_EQ(preferences.session_count, 1);
}

TEST_F(PreferencesTest, UnusableValuesGiveAWarningAndTheBuiltInDefault) {
  const std::pair<const char*, TunableValue> cases[] = {
      {"offline_per_min_factor", 0.0f},        {"offline_max_limit_hours", INFINITY},
      {"live_gems_required", "50,lots"},       {"buildings_complete_gems", "5,-10"},
      {"build_complete_gems_time_min", "5,0"}, {"bonus_speed", "on"}};
  for (const auto& [key, value] : cases) {
    Row(key).ApplyDefault(value);
    EXPECT_EQ(Row(key).Get(Preferences::Instance()), Row(key).BuiltIn());
    EXPECT_TRUE(engine::Log::Contains(key));
  }
}

}  // namespace
}  // namespace pelvaro
