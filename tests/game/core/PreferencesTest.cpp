/*
 * Checks the table of tunables against the Preferences fields and the store. Each Tunable ties a
 * key to a field and a built-in default, and its Apply methods decide whether a remote value is
 * taken, ignored or replaced by that default. Values reach the store through Save and come back
 * through Load or at the next launch. The tests look rows up by key and read the results either
 * through the row or straight from Preferences.
 */
#include "game/core/Preferences.h"

#include <cmath>

#include "game/core/Tunables.h"
#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using PreferencesTest = EngineTest;

// The key has to be in the table, because the result of the search is dereferenced without a
// check. The reference points at the table's own row, so rows can be compared by address.
const Tunable& Row(std::string_view key) {
  return *std::ranges::find_if(Tunables(), [key](const Tunable& row) { return row.key == key; });
}

TEST_F(PreferencesTest, EveryValueHasItsOwnFieldAndKeyAndLastsOnlyOnceSaved) {
  std::vector<TunableValue> written;
  for (const Tunable& row : Tunables()) {
    // Each row gets a number of its own, so two rows that share a field or a key would show up as
    // a wrong value. The fourth row, for example, gets 1003, 1003.5 or "1003".
    const int number = 1000 + static_cast<int>(written.size());
    const TunableValue ofEachType[] = {number, number + 0.5f, std::to_string(number)};
    // The array must keep the order of the variant's types, since the built-in value's index picks
    // the entry.
    written.push_back(ofEachType[row.BuiltIn().index()]);
    std::visit([&](const auto& value) { engine::Store::Current().Set(row.key, value); }, written.back());
  }
  ASSERT_EQ(written.size(), 97u);
  Preferences::Instance().Load();
  // Emptying the store after Load means that what the next launch finds can only come from Save.
  engine::Store::Current().DeleteAll();
  Preferences::Instance().Save();
  // Changed after Save, so the next launch must not see the 5.
  Preferences::Instance().time_spent_level = 5;

  Relaunch();
  for (size_t i = 0; i < written.size(); ++i) {
    const Tunable& row = Tunables()[i];
    // The launch itself raises this counter, so it cannot match what was written.
    if (&row == &Row("session_count")) continue;
    EXPECT_EQ(row.Get(Preferences::Instance()), written[i]) << row.key;
  }

  Preferences::Instance().Reset();
  EXPECT_EQ(Preferences::Instance().interstitial_frequency, 90);
}

TEST_F(PreferencesTest, EachLaunchCountsOnce) {
  for (int launch = 1; launch <= 3; ++launch) {
    EXPECT_EQ(Preferences::Instance().session_count, launch);
    // Saving and loading again within a launch must not count it twice.
    Preferences::Instance().Save();
    Preferences::Instance().Load();
    EXPECT_EQ(engine::Store::Current().GetInt("session_count"), launch);
    Relaunch();
  }
}

TEST_F(PreferencesTest, RemoteValuesFollowEachRowsRules) {
  const Preferences& preferences = Preferences::Instance();
  Row("interstitial_frequency").ApplyDefault(45);
  // This row ignores zero and keeps the 45, while bonus_speed below accepts zero as a value.
  Row("interstitial_frequency").ApplyDefault(0);
  Row("bonus_speed").ApplyDefault(0);
  // Zero from a test case is ignored here, so bonus_golden stays at 1.
  Row("bonus_golden").ApplyTestCase(0);
  Row("is_us_region").ApplyTestCase(1);
  Row("useBanner").ApplyDefault(1);
  EXPECT_EQ(preferences.interstitial_frequency, 45);
  EXPECT_EQ(preferences.bonus_speed, 0);
  EXPECT_EQ(preferences.bonus_golden, 1);

  // The failover brings interstitial_frequency from 45 back to 90, but leaves the session counter
  // and the two switches at 1.
  for (const Tunable& row : Tunables()) row.ApplyFailover();
  EXPECT_EQ(preferences.interstitial_frequency, 90);
  EXPECT_EQ(preferences.offline_max_limit_hours, 2);
  EXPECT_EQ(preferences.useBanner, 1);
  EXPECT_EQ(preferences.is_us_region, 1);
  EXPECT_EQ(preferences.session_count, 1);
}

TEST_F(PreferencesTest, UnusableValuesGiveAWarningAndTheBuiltInDefault) {
  // Covers a zero factor, an infinite limit, lists with a word, a negative or a zero entry, and
  // text where a number belongs.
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

/// Zero is a value of its own, or stands for "keep what is held" where the row ignores it.
TEST_F(PreferencesTest, TimesPricesCountsAndFactorsTakeNoNegativeValue) {
  struct Case {
    const char* key;
    bool ignoresZero;
  };
  const Case cases[] = {
      {"offline_max_limit_hours", false},
      {"level_up_bonus_multiplier", false},
      {"upgrade_time_seconds_profit", true},
      {"upgrade_time_seconds_hiring", true},
      {"upgrade_time_seconds_speed", true},
      {"prestige_bonus_percentage", false},
      {"levelup_x_multiplier", false},
      {"prestige_cost_deduction", false},
      {"bonus_timed_loop", false},
      {"bonus_timed_frequency", true},
      {"bonus_timed_delay", true},
      {"vip_time_frequency", false},
      {"bonus_vip_average_upg_factor", false},
      {"bonus_timed_frequency_factor_vip", false},
      {"free_permanent_time", false},
      {"gem_Reward", false},
      {"free_gems_timer", false},
      {"achievement_reward_index", false},
      {"crowd_Gems", false},
      {"traffic_Gems", false},
      {"weather_Gems", false},
      {"rating_display_1", true},
      {"rating_display_2", true},
      {"rating_display_3", true},
      {"rating_time_delay", true},
      {"rating_frequency", true},
      {"inter_pause_after_RV", true},
      {"interstitial_frequency", true},
      {"interstitial_first_delay", true},
      {"interstitial_first_level", true},
  };
  // Wraps the number in the type the row holds; another type would be refused for that reason and
  // hide what is tested.
  const auto number = [](const Tunable& row, float value) {
    return row.Kind() == TunableKind::Float ? TunableValue(value) : TunableValue(static_cast<int>(value));
  };
  for (const auto& [key, ignoresZero] : cases) {
    SCOPED_TRACE(key);
    const Tunable& row = Row(key);
    // Seven goes in first, so that a zero which is ignored (7 stays) can be told from one which is
    // taken (0).
    row.ApplyDefault(number(row, 7));
    row.ApplyDefault(number(row, 0));
    EXPECT_EQ(row.Get(Preferences::Instance()), number(row, ignoresZero ? 7 : 0));
    // Checked before the negative value is applied, because that one logs the key.
    EXPECT_FALSE(engine::Log::Contains(key));

    // Puts 7 back, so that falling to the default differs from keeping the value held.
    row.ApplyDefault(number(row, 7));
    row.ApplyDefault(number(row, -1));
    EXPECT_EQ(row.Get(Preferences::Instance()), row.BuiltIn());
    EXPECT_TRUE(engine::Log::Contains(key));
  }
}

}  // namespace
}  // namespace pelvaro
