/*
 * Counts videos or takes gems towards four city features, switches a feature on once its count
 * reaches the number needed, and stores the result for the next start. Both ways of paying lead to
 * IsActivate, which goes over the features and applies each earned one, old or new. OnCreate reads
 * the costs from the preferences, and OnStart then sets the stored counts against them. Two
 * buildings in the city decide which buttons can be pressed, and OnFrame watches for them. Once
 * earned, the weather keeps itself going through a chain of delayed calls.
 */
#include "game/world/live/LiveEnvironmentManager.h"

#include "engine/scene/Random.h"
#include "engine/storage/Store.h"
#include "engine/text/Parse.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/progression/rewards/FreeGemsTimer.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

using Kind = LiveFeature::Kind;

// Set by OnFrame when the building is first seen, so that later starts open the buttons without
// announcing them again. The stadium has no such flag: OnStart asks its building directly.
constexpr StoredInt CrowdTrafficAvailable{"CrowdTrafficAvailable", 0};
// Set when the main button first comes in. Later starts then wait 10 seconds for it instead of 60.
constexpr StoredInt MainLiveButtonActive{"MainLiveButtonActive", 0};

constexpr float kFirstButtonDelay = 60;
constexpr float kButtonDelay = 10;
constexpr float kWeatherSeconds = 60;
constexpr float kFairSeconds = 300;
constexpr int kStormRoutesWithStadium = 2;

struct Traits {
  /// The stored flag, and the name in analytics.
  const char* key;
  AchievementType achievement;
  float secondsToRestore;
};

// Indexed by the number of the Kind, so the rows must stay in the order of the enum: Weather is 2
// and reads the third row.
constexpr Traits kTraits[] = {{"LiveCrowd", AchievementType::Crowd, 1},
                              {"LiveTraffic", AchievementType::Traffic, 1},
                              {"LiveWeather", AchievementType::Weather, 10},
                              {"LiveStadium", AchievementType::Football, 1}};
constexpr Kind kKinds[] = {Kind::Crowd, Kind::Traffic, Kind::Weather, Kind::Stadium};

// The key is also the name sent to analytics; a changed key would make an unlock already stored
// read as 0.
StoredInt Unlocked(Kind num) { return StoredInt{std::string(kTraits[num].key), 0}; }
// The number is part of the key: Weather is kept under "AdWatched2". Renumbering the enum would
// hand one feature's count to another.
StoredInt AdWatched(Kind num) { return {"AdWatched" + std::to_string(num), 0}; }

void ShowWeather(bool rain, bool storm) {
  const GameManager& game = *GameManager::Instance();
  game.rain->SetActive(rain);
  game.realisticRainDrop->SetActive(rain);
  // Switched off first, so that a storm that is still showing is enabled afresh; StromActivator
  // picks its route when it is enabled.
  game.dustStrom->SetActive(false).SetActive(storm);
}

}  // namespace

void LiveEnvironmentManager::OnCreate() {
  TakeInstance();
  const Preferences& tunables = Preferences::Instance();
  if (tunables.is_ornaments <= 0) {
    MainButton->SetActive(false);
    mainButtonPlace->SetActive(false);
    SetActive(false);
  }
  // Both lists are looked up by the number of the Kind, so their entries stand in the order of the
  // enum.
  const auto ads = ParseIntList(tunables.live_ads_to_watch).value();
  const auto gems = ParseIntList(tunables.live_gems_required).value();
  for (const Kind num : kKinds) {
    features[num].numberOfAdsToWatch = EntryOrLast(ads, num);
    features[num].numberOfGemsReq = EntryOrLast(gems, num);
  }
}

void LiveEnvironmentManager::OnStart() {
  MainButton->SetActive(false);
  const GameManager& game = *GameManager::Instance();
  for (const auto& object : {game.LiveCrowd, game.LiveTraffic, game.staduimPlayBtn}) object->SetActive(false);
  // Restore fills in the counts that TurnChecker then reads to choose between the lock and the
  // text, so it has to run first.
  for (const Kind num : kKinds) Restore(num);
  TurnChecker();

  _stadiumAvailable = targetToOnSoccerBtns->IsActive();
  features[Kind::Stadium].SetAvailable(_stadiumAvailable);
  features[Kind::Weather].SetAvailable(true);
  SetCrowdAndTrafficAvailable(CrowdTrafficAvailable.IsOn());
  After(MainLiveButtonActive.IsOn() ? kButtonDelay : kFirstButtonDelay, [this] { DelayInLiveButton(); });
}

void LiveEnvironmentManager::Restore(Kind num) {
  LiveFeature& feature = features[num];
  feature.gemsReqText->SetText(Localised("GemCount", feature.numberOfGemsReq));
  feature.turnIndex = AdWatched(num).Get();
  if (Unlocked(num).IsOn()) {
    // An unlock outlasts a change of cost. If it was earned with 3 videos and 5 are asked for now,
    // the count becomes 5 and IsEarned still holds.
    feature.turnIndex = feature.numberOfAdsToWatch;
    After(kTraits[num].secondsToRestore, [this] { IsActivate(); });
  }
  feature.ShowProgress();
}

void LiveEnvironmentManager::OnFrame() {
  // The flag latches: once the building has been seen, it is not asked for again. A building that
  // OnStart has found already brings up no notice.
  if (!_stadiumAvailable && targetToOnSoccerBtns->IsActive()) {
    _stadiumAvailable = true;
    features[Kind::Stadium].SetAvailable(true);
    newFeatureAvailable->SetActive(true);
  }
  if (!_crowdAndTrafficAvailable && targetToOnCrowdAndTrafficBtns->IsActive()) {
    SetCrowdAndTrafficAvailable(true);
    CrowdTrafficAvailable.Set(1);
    newFeatureAvailable->SetActive(true);
  }
}

void LiveEnvironmentManager::SetCrowdAndTrafficAvailable(bool available) {
  _crowdAndTrafficAvailable = available;
  features[Kind::Crowd].SetAvailable(available);
  features[Kind::Traffic].SetAvailable(available);
}

void LiveEnvironmentManager::DelayInLiveButton() const {
  MainLiveButtonActive.Set(1);
  MainButton->SetActive(true);
}

// IsActivate may run after every video because it tests the count itself. With 3 needed, the first
// two calls leave the feature locked, and the third makes 3 >= 3 and applies it.
void LiveEnvironmentManager::EventTurnIncrementer(Kind num) {
  ++features[num].turnIndex;
  TurnChecker();
  IsActivate();
  ChangeWatchedAdsText(num);
}

void LiveEnvironmentManager::GiveRewardWithGems(Kind num) {
  LiveFeature& feature = features[num];
  if (!keys::IsVipSubscription.IsOn()) {
    GameManager& economy = *GameManager::Instance();
    // Leaves before anything is changed. A price of 50 can be paid with exactly 50 gems; with 49
    // the panel opens instead.
    if (economy.totalDiamonds < feature.numberOfGemsReq) return GamePlayGui::Instance()->ShowNotEnoughPanel();
    GamePlayGui::Instance()->ActiveFreeGemsTab();
    economy.DetectDiamonds(feature.numberOfGemsReq);
  }
  // Gems pay for all the remaining videos at once: a count of 1 out of 3 jumps to 3, so the same
  // IsEarned test serves both ways of paying.
  feature.turnIndex = feature.numberOfAdsToWatch;
  ChangeWatchedAdsText(num);
  IsActivate();
}

void LiveEnvironmentManager::TurnChecker() const {
  for (const LiveFeature& feature : features) {
    feature.lockImage->SetActive(feature.turnIndex <= 0);
    feature.text->SetActive(feature.turnIndex > 0);
  }
}

void LiveEnvironmentManager::ChangeWatchedAdsText(Kind num) const {
  features[num].ShowProgress();
  AdWatched(num).Set(features[num].turnIndex);
  // The step and the gems that paid for it reach the disk together.
  GameManager::Instance()->SaveData();
}

void LiveEnvironmentManager::IsActivate() {
  for (const Kind num : kKinds) {
    if (features[num].IsEarned()) Apply(num);
  }
}

void LiveEnvironmentManager::Apply(Kind num) {
  const LiveFeature& feature = features[num];
  feature.holderToActive->SetActive(true);
  feature.holderToDisable->SetActive(false);
  feature.ShowProgress();
  SwitchOn(num);
  // Has to come before the flag is set below. An unlock that is only being restored, or applied
  // once more, finds the flag on and is not logged again.
  if (!Unlocked(num).IsOn()) AnalyticEvents::Log_Ornament_getEvent(kTraits[num].key);
  EventManagerScript::OnAchievementCompleted(kTraits[num].achievement, 1);
  Unlocked(num).Set(1);
}

void LiveEnvironmentManager::SwitchOn(Kind num) {
  GameManager& game = *GameManager::Instance();
  if (num == Kind::Weather) {
    // One cycle is enough: a second would cut the spells of the first short.
    if (!std::exchange(game.activeWeather, true)) ActiveWeather();
  } else if (num == Kind::Stadium) {
    game.activeStaduim = true;
    game.staduimPlayBtn->SetActive(true);
    // StromActivator uses this as the bound of its random draw, so the stadium changes which
    // routes the storm may take.
    game.stromRandomPathIndex = kStormRoutesWithStadium;
    // Puts the unlocked entry first among its siblings.
    features[num].holderToActive->SetSiblingIndex(0);
  } else {
    (num == Kind::Crowd ? game.LiveCrowd : game.LiveTraffic)->SetActive(true);
    // Set for the crowd as well as for the traffic, since both come through this branch.
    game.readyToUnlockTraffic = true;
  }
}

// Shows either rain or a storm for 60 seconds; OffWeather then clears both for 300 and calls this
// again. One full round takes 360 seconds.
void LiveEnvironmentManager::ActiveWeather() {
  const bool rains = Random().Range(0, 2) == 0;
  ShowWeather(rains, !rains);
  After(kWeatherSeconds, [this] { OffWeather(); });
}

void LiveEnvironmentManager::OffWeather() {
  ShowWeather(false, false);
  After(kFairSeconds, [this] { ActiveWeather(); });
}

void LiveEnvironmentManager::ActiveLiveEnvironmentPanel() {
  GamePlayGui& gui = *GamePlayGui::Instance();
  // Opening the panel is what clears the notice that OnFrame put up.
  newFeatureAvailable->SetActive(false);
  gui.ShowPopUp(*liveEnvironmentPanel);
  gui.freeGemsManager->freeGemsTab->SetActive(false);
  BoosterManager::Instance()->UpdateTimeWrapsValues();
  SoundManager::Instance()->PlaAllPanelOpenSound();
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

void LiveEnvironmentManager::HideEnvironmentPanel() {
  liveEnvironmentPanel->ClosePanel();
  GamePlayGui::Instance()->ActiveFreeGemsTab();
  SoundManager::Instance()->PlaAllPanelCloseSound();
  vibrationManager::vibration(2, ImpactFeedback::Light);
}

}  // namespace pelvaro
