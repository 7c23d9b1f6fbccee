/*
 * Builds the table that ties stored settings to their fields, giving each row a store key, a
 * member of Preferences, a built-in value and the rules for values that come from outside. The
 * list checks share one test and differ only in the smallest entry they let through. A rule runs
 * when its row is loaded or applied, not when it is saved, and a refused value is replaced by the
 * row's built-in. Callers get the finished table by const reference, so they can load, save and
 * apply rows but cannot change their rules.
 */
#include "game/core/Tunables.h"

#include <algorithm>

#include "engine/text/Parse.h"
#include "game/core/Preferences.h"

namespace pelvaro {
namespace {

// For a number this means strictly above zero, so a 0 is refused where IsNotNegative would keep
// it: loader_bricks_amount at 0 falls back to 200, and offline_per_min_factor at 0 falls back to
// 5. On a text row it would accept any text that is not empty, so it suits numeric rows only.
bool IsPositive(const TunableValue& value) { return CarriesData(value); }

// Only for text rows: std::get throws on any other type, and Tunable::Accepts compares the types
// before it calls a requirement. One bad entry refuses the whole list. With a least of 0, "5,-1,7"
// fails at -1 and the row takes its complete built-in list, not the two good entries. With a least
// of 1, "5,0,10" fails as well, though it passes at 0. The number of entries is not checked, so a
// list shorter than the built-in one is accepted, and all_of is also true for a list with no
// entries.
bool IsListOfAtLeast(int least, const TunableValue& value) {
  const auto list = engine::ParseIntList(std::get<std::string>(value));
  return list && std::ranges::all_of(*list, [least](int entry) { return entry >= least; });
}

/// A negative reward would put the player in debt, and a negative price would pay out.
bool IsNumberList(const TunableValue& value) { return IsListOfAtLeast(0, value); }

/// For lists whose entries are divided by.
bool IsListOfPositives(const TunableValue& value) { return IsListOfAtLeast(1, value); }

}  // namespace

// The table is built on the first call and shared by later ones; the language runs the
// initialisation of a local static once, even when threads arrive together. Rows hold pointers to
// members, not to an object, so Load and Save work on whichever Preferences they are given. A new
// row needs a key of its own, or two fields would share one store entry. The member's type picks
// the constructor: a built-in of 1.5 on an int member would be cut to 1. A built-in is not checked
// when it replaces a refused value, so it must meet its own row's rule.
const std::vector<Tunable>& Tunables() {
  using P = Preferences;
  // What a 0 among the default values does depends on the row. A plain row takes it, which is how
  // a switch such as bonus_golden goes off, and so does one with IsNotNegative: gem_Reward becomes
  // 0. IgnoringZeroAndBelow keeps what is held: interstitial_frequency at 75 stays 75 on a 0,
  // while -5 gives the built-in 90. A test case never applies a 0 or an empty text, whatever the
  // row. A failover may differ from the built-in: offline_max_limit_hours fails over to 2, but a
  // refused value gives 1.
  static const std::vector<Tunable> kTable = {
      // Economy
      Tunable("is_offline_earning_active", &P::is_offline_earning_active, 1),
      Tunable("offline_max_limit_hours", &P::offline_max_limit_hours, 1.0f)
          .FailingOverTo(2.0f)
          .Requiring(IsNotNegative),
      Tunable("offline_per_min_factor", &P::offline_per_min_factor, 5.0f).Requiring(IsPositive),
      Tunable("level_up_bonus_multiplier", &P::level_up_bonus_multiplier, 25).Requiring(IsNotNegative),
      Tunable("upgrade_time_seconds_profit", &P::upgrade_time_seconds_profit, 30).IgnoringZeroAndBelow(),
      Tunable("upgrade_time_seconds_hiring", &P::upgrade_time_seconds_hiring, 120).IgnoringZeroAndBelow(),
      Tunable("upgrade_time_seconds_speed", &P::upgrade_time_seconds_speed, 30).IgnoringZeroAndBelow(),
      Tunable("prestige_bonus_percentage", &P::prestige_bonus_percentage, 4.0f).Requiring(IsNotNegative),
      Tunable("new_earning", &P::new_earning, 1),
      Tunable("upgrade_time_hire_string", &P::upgrade_time_hire_string,
              "60,60,60,70,70,80,80,90,90,90,100,100,110,120,130,140,150")
          .Requiring(IsNumberList),
      Tunable("levelup_x_multiplier", &P::levelup_x_multiplier, 10).Requiring(IsNotNegative),
      Tunable("is_prestige_choice_based", &P::is_prestige_choice_based, 1),
      Tunable("is_levelUp_coin_pop_Up", &P::is_levelUp_coin_pop_Up, 1),
      Tunable("loader_bricks_amount", &P::loader_bricks_amount, 200).Requiring(IsPositive),
      Tunable("prestige_cost_deduction", &P::prestige_cost_deduction, 20).Requiring(IsNotNegative),

      // Bonuses
      Tunable("bonus_permanent_double", &P::bonus_permanent_double, 1),
      Tunable("bonus_timed_loop", &P::bonus_timed_loop, 15).Requiring(IsNotNegative),
      Tunable("bonus_timed_frequency", &P::bonus_timed_frequency, 45).IgnoringZeroAndBelow(),
      Tunable("bonus_timed_delay", &P::bonus_timed_delay, 120).IgnoringZeroAndBelow(),
      Tunable("bonus_golden", &P::bonus_golden, 1),
      Tunable("bonus_super", &P::bonus_super, 1),
      Tunable("bonus_speed", &P::bonus_speed, 1),
      Tunable("vip_bonus", &P::vip_bonus, 0),
      Tunable("vip_time_frequency", &P::vip_time_frequency, 60).Requiring(IsNotNegative),
      Tunable("bonus_vip_average_upg_factor", &P::bonus_vip_average_upg_factor, 3.0f)
          .Requiring(IsNotNegative),
      Tunable("use_super_improved", &P::use_super_improved, 1),
      Tunable("double_profit_bonus_improved", &P::double_profit_bonus_improved, 1),
      Tunable("bonus_timed_frequency_factor_vip", &P::bonus_timed_frequency_factor_vip, 60)
          .Requiring(IsNotNegative),
      Tunable("free_permanent_time", &P::free_permanent_time, 2).Requiring(IsNotNegative),
      Tunable("is_tap_gradual", &P::is_tap_gradual, 1),
      Tunable("is_vip_helicopters", &P::is_vip_helicopters, 1),

      // Rewards
      Tunable("gem_Reward", &P::gem_Reward, 5).Requiring(IsNotNegative),
      Tunable("dailyRewardOrder", &P::dailyRewardOrder, "3,5,2,1,4,0,6"),
      Tunable("is_free_gems_timer_card_active", &P::is_free_gems_timer_card_active, 0),
      Tunable("free_gems_timer", &P::free_gems_timer, 60).Requiring(IsNotNegative),
      Tunable("buildings_complete_gems", &P::buildings_complete_gems,
              "5,10,15,20,25,30,35,40,45,50,55,60,65,70,75,80,85")
          .Requiring(IsNumberList),
      Tunable("build_complete_gems_time_min", &P::build_complete_gems_time_min,
              "5,7,10,15,30,60,180,360,720,1440,1800,2160,2520,2880,3240,3600,4320")
          .Requiring(IsListOfPositives),
      Tunable("is_achievements", &P::is_achievements, 1),
      Tunable("achievements_reward", &P::achievements_reward, "2,3,2").Requiring(IsNumberList),
      Tunable("achievements_target", &P::achievements_target,
              "1,5,10,5,10,20,30,40,1,1,1,1,5,10,20,40,60,80,100,1,100,500,1000,1500,2000,5,10,20,40,60,80,"
              "100,150,200,5,10,20,40,60,80,100,150,200,250,1,5,10,20,40,50,1,2,30,50,100")
          .Requiring(IsNumberList),
      Tunable("achievement_reward_index", &P::achievement_reward_index, 0).Requiring(IsNotNegative),

      // Shop and offers
      Tunable("is_vip_subscription_active", &P::is_vip_subscription_active, 1),
      Tunable("is_Limited_offer_active", &P::is_Limited_offer_active, 1),
      Tunable("shop_boosters_gems_amount", &P::shop_boosters_gems_amount, "20,50,150,500,500,1000")
          .Requiring(IsNumberList),
      Tunable("shop_boosters_time_string", &P::shop_boosters_time_string, "2,5,15,60,30,30")
          .Requiring(IsNumberList),
      Tunable("shop_boosters_factor_value", &P::shop_boosters_factor_value, "2,2,3,3,4,5")
          .Requiring(IsNumberList),
      Tunable("is_Sec_Limited_offer_active", &P::is_Sec_Limited_offer_active, 1),
      Tunable("useNewOffer", &P::useNewOffer, 0).FlagNamed("useNewOffers"),

      // World and staff
      Tunable("use_new_buildings", &P::use_new_buildings, 1),
      Tunable("new_world", &P::new_world, 1),
      Tunable("is_managers", &P::is_managers, 1),
      Tunable("is_diggingManager_active", &P::is_diggingManager_active, 0),
      Tunable("is_constructionManager_active", &P::is_constructionManager_active, 0),
      Tunable("is_ornaments", &P::is_ornaments, 0),
      Tunable("crowd_Gems", &P::crowd_Gems, 100).Requiring(IsNotNegative),
      Tunable("traffic_Gems", &P::traffic_Gems, 100).Requiring(IsNotNegative),
      Tunable("weather_Gems", &P::weather_Gems, 100).Requiring(IsNotNegative),
      Tunable("use_new_World", &P::use_new_World, 0),
      Tunable("live_ads_to_watch", &P::live_ads_to_watch, "3,3,3,3").Requiring(IsNumberList),
      Tunable("live_gems_required", &P::live_gems_required, "50,200,300,500").Requiring(IsNumberList),

      // Presentation and guidance
      Tunable("is_sound_add", &P::is_sound_add, 1),
      Tunable("is_hint_text", &P::is_hint_text, 1),
      Tunable("is_us_region", &P::is_us_region, 0).OnlyInTestCases(),
      Tunable("is_show_story", &P::is_show_story, 0),
      Tunable("is_gem_use_guide", &P::is_gem_use_guide, 1),
      Tunable("is_uiSound_add", &P::is_uiSound_add, 1),
      Tunable("is_free_guide_bonuses", &P::is_free_guide_bonuses, 0),
      Tunable("is_notification", &P::is_notification, 0),

      // Rate-us prompt
      Tunable("rating_display_1", &P::rating_display_1, 3).IgnoringZeroAndBelow(),
      Tunable("rating_display_2", &P::rating_display_2, 10).IgnoringZeroAndBelow(),
      Tunable("rating_display_3", &P::rating_display_3, 15).IgnoringZeroAndBelow(),
      Tunable("rating_time_delay", &P::rating_time_delay, 120).IgnoringZeroAndBelow(),
      Tunable("rating_frequency", &P::rating_frequency, 8).IgnoringZeroAndBelow(),

      // Ads
      Tunable("inter_pause_after_RV", &P::inter_pause_after_RV, 120).IgnoringZeroAndBelow(),
      Tunable("interstitial_frequency", &P::interstitial_frequency, 90).IgnoringZeroAndBelow(),
      Tunable("interstitial_first_delay", &P::interstitial_first_delay, 120).IgnoringZeroAndBelow(),
      Tunable("interstital_levelup", &P::interstital_levelup, 1),
      Tunable("is_hide_interstitial_timer", &P::is_hide_interstitial_timer, 0),
      Tunable("interstitial_first_level", &P::interstitial_first_level, 2).IgnoringZeroAndBelow(),
      Tunable("is_upgrade_button_rv", &P::is_upgrade_button_rv, 0),
      Tunable("is_app_open_ad", &P::is_app_open_ad, 0),
      Tunable("useBanner", &P::useBanner, 0).IgnoringZero().FlagNamed("useBanner"),

      // Counters and marks that the game itself keeps
      Tunable("rewarded_count", &P::rewarded_count, 0).NotInFile(),
      Tunable("time_spent_level", &P::time_spent_level, 0).NotInFile(),
      Tunable("interstitial_count", &P::interstitial_count, 0).NotInFile(),
      Tunable("game_life_time", &P::game_life_time, 0.0f).NotInFile(),
      Tunable("rating_life_time", &P::rating_life_time, 0.0f).NotInFile(),
      Tunable("like_game", &P::like_game, 0).NotInFile(),
      Tunable("rate_game", &P::rate_game, 0).NotInFile(),
      Tunable("gdpr_accepted", &P::gdpr_accepted, 0).NotInFile(),
      Tunable("launch_date", &P::launch_date, "").NotInFile(),
      Tunable("rate_date", &P::rate_date, "").NotInFile(),
      Tunable("session_count", &P::session_count, 0).NotInFile(),
      Tunable("booster_permanent_state", &P::booster_permanent_state, 0).NotInFile(),
      Tunable("isUserFirebaseUpdated", &P::isUserFirebaseUpdated, 0).NotInFile(),
      Tunable("isOneTimeDataSet", &P::isOneTimeDataSet, 0).NotInFile(),
      Tunable("Is_Persistent_Version_1_6", &P::isApplyFirebaseAbTesting, 0).NotInFile(),
  };
  // Bind the result to a const reference, since a plain auto would copy every row. Keys and file
  // members are held as pointers to literals, not as copies, so text built at run time must not be
  // used for them. Renaming a key makes the next load miss the value saved under the old one and
  // take the built-in; the last row shows that a key need not match its member's name.
  return kTable;
}

}  // namespace pelvaro
