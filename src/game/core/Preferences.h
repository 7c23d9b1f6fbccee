#pragma once

#include <string>

#include "engine/storage/Stored.h"

namespace pelvaro {

/// The tunable values, each a field named after its key; their defaults and rules are in Tunables.cpp.
/// A change lives in memory until Save. Lists are comma-separated whole numbers (see ParseIntList).
class Preferences {
 public:
  /// Loads the values and counts this launch, so `session_count` is 1 throughout the first.
  Preferences();
  static Preferences& Instance();

  void Load();
  void Save() const;

  /// Wipes the whole store, progress included.
  void Reset();

  // These keep the value held when given 0.
  void SetUpgradeTimeSecondsHiring(int seconds);
  void SetRating_time_delay(int seconds);
  void SetRewarded_count(int count);
  void SetInterstitial_count(int count);  ///< Also stores the count at once.

  /// Saves every value.
  void SetIsOneTimeDataSet(int value);

  // Read and written straight in the store.
  static constexpr engine::StoredInt Is_Toggle_Ads{"is_toggle_ads", 0};
  static constexpr engine::StoredFloat App_Open_Ad_Frequency{"App_Open_Ad_Frequency", 0};
  static constexpr engine::StoredText UserName{"UserName", "Boss"};

  /// The first rate-us prompt of this run has been shown. Never stored.
  bool flagRatingTimeDelay = false;

  // Economy
  int is_offline_earning_active = 0;
  float offline_max_limit_hours = 0;
  float offline_per_min_factor = 0;
  int level_up_bonus_multiplier = 0;
  int upgrade_time_seconds_profit = 0;
  int upgrade_time_seconds_hiring = 0;
  int upgrade_time_seconds_speed = 0;
  float prestige_bonus_percentage = 0;
  int new_earning = 0;
  std::string upgrade_time_hire_string;
  int levelup_x_multiplier = 0;
  int is_prestige_choice_based = 0;
  int is_levelUp_coin_pop_Up = 0;
  int loader_bricks_amount = 0;
  int prestige_cost_deduction = 0;

  // Bonuses
  int bonus_permanent_double = 0;
  int bonus_timed_loop = 0;
  int bonus_timed_frequency = 0;
  int bonus_timed_delay = 0;
  int bonus_golden = 0;
  int bonus_super = 0;
  int bonus_speed = 0;
  int vip_bonus = 0;
  int vip_time_frequency = 0;
  float bonus_vip_average_upg_factor = 0;
  int use_super_improved = 0;
  int double_profit_bonus_improved = 0;
  int bonus_timed_frequency_factor_vip = 0;
  int free_permanent_time = 0;
  int is_tap_gradual = 0;
  int is_vip_helicopters = 0;

  // Rewards
  int gem_Reward = 0;
  std::string dailyRewardOrder;
  int is_free_gems_timer_card_active = 0;
  int free_gems_timer = 0;
  std::string buildings_complete_gems;
  std::string build_complete_gems_time_min;
  int is_achievements = 0;
  std::string achievements_reward;
  std::string achievements_target;
  int achievement_reward_index = 0;

  // Shop and offers
  int is_vip_subscription_active = 0;
  int is_Limited_offer_active = 0;
  std::string shop_boosters_gems_amount;
  std::string shop_boosters_time_string;
  std::string shop_boosters_factor_value;
  int is_Sec_Limited_offer_active = 0;
  int useNewOffer = 0;

  // World and staff
  int use_new_buildings = 0;
  int new_world = 0;
  int is_managers = 0;
  int is_diggingManager_active = 0;
  int is_constructionManager_active = 0;
  int is_ornaments = 0;
  int crowd_Gems = 0;
  int traffic_Gems = 0;
  int weather_Gems = 0;
  int use_new_World = 0;
  std::string live_ads_to_watch;
  std::string live_gems_required;

  // Presentation and guidance
  int is_sound_add = 0;
  int is_hint_text = 0;
  int is_us_region = 0;
  int is_show_story = 0;
  int is_gem_use_guide = 0;
  int is_uiSound_add = 0;
  int is_free_guide_bonuses = 0;
  int is_notification = 0;

  // Rate-us prompt
  int rating_display_1 = 0;
  int rating_display_2 = 0;
  int rating_display_3 = 0;
  int rating_time_delay = 0;
  int rating_frequency = 0;

  // Ads
  int inter_pause_after_RV = 0;
  int interstitial_frequency = 0;
  int interstitial_first_delay = 0;
  int interstital_levelup = 0;
  int is_hide_interstitial_timer = 0;
  int interstitial_first_level = 0;
  int is_upgrade_button_rv = 0;
  int is_app_open_ad = 0;
  int useBanner = 0;

  // Counters and marks that the game itself keeps
  int rewarded_count = 0;
  int time_spent_level = 0;
  int interstitial_count = 0;
  float game_life_time = 0;
  float rating_life_time = 0;
  int like_game = 0;
  int rate_game = 0;
  int gdpr_accepted = 0;
  std::string launch_date;
  std::string rate_date;
  int session_count = 0;
  int booster_permanent_state = 0;
  int isUserFirebaseUpdated = 0;
  int isOneTimeDataSet = 0;
  int isApplyFirebaseAbTesting = 0;
};

}  // namespace pelvaro
