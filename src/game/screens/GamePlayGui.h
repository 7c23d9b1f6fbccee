#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "game/screens/UpgradeControls.h"

namespace pelvaro {

class BasePanel;
class BoostersUIManager;
class BuildingsGemPanel;
class FreeGemsTimer;
class HudScript;
class LimitedOfferManager;
class OfflineBonusManager;
class PrestigePanel;
class SecondLimitedOfferManager;
class ShopManager;
class VipPanel;
class VipSubscriptionManager;
class VipUiHandler;

/// The main screen: the balances, the three upgrade buttons, the buttons that open panels, and the stack of
/// open panels, of which only the top one shows. The upgrades are in GamePlayGuiUpgrades.cpp, and the shop
/// and the offers in GamePlayGuiShop.cpp.
class GamePlayGui : public engine::Component, public engine::Singleton<GamePlayGui> {
 public:
  /// Dropped while another panel is open, unless `canShowStore` is set.
  void ShowPopUp(BasePanel& panel);
  /// Hides the top panel, takes it off the stack and shows what was beneath it.
  void HidePopUp();
  /// Takes that panel off the stack wherever it stands, and leaves the stack alone when it is not on it.
  void HidePopUp(const BasePanel& panel);
  /// In place of the top panel.
  void ShowManagerPanel(BasePanel& panel);
  void ShowNotEnoughPanel();
  /// Null while the stack is empty.
  BasePanel* TopPanel() const;

  /// The city is complete: shows the prestige button or, by a tunable, opens the panel at once.
  void ShowPrestige();
  void OpenPrestigePanel();
  void LevelUpButtonClick();
  void SettingsButtonClick();

  void StoreButtonClick();
  void StoreCoinButtonClick();
  void StoreGemsButtonClick();
  void StoreGemsGuideButtonClick();
  void ShowVipClub();
  void ShowPiggyBankPanel();
  void ShowNewOfferButton() const;
  void HideNewOfferButton() const { newOffersButton->SetActive(false); }
  /// Sets the height of the shop's content by the offers that it shows.
  void CheckIsSecondLimitedOffer() const;
  void SetShopHeight(float height) const { setShopAnchor->SetSize({0, height}); }

  /// Shows the free gems, if they are due.
  void ActiveFreeGemsTab() const;
  void CloseGemCollectPanel() const { gemCollectGuide->SetActive(false); }

  void UpdateMoney();
  void UpdateDiamonds();
  void UpdateEmployeeTextStats();
  void UpdateLanguage();
  /// Refreshes the three upgrade buttons and their videos.
  void IsUpdateAvailable();

  void UpdateEmployeeCount();
  void UpdateEmployeeSpeed();
  void UpdateEmployeeEarning();
  void UpdateEmployeeCountWithAd();
  void UpdateEmployeeSpeedWithAd();
  void UpdateEmployeeEarningWithAd();

  void OnVipSubscription();
  bool IsAllowToShowRvUpgrade() const;
  bool IsAllowToShowSpeedRvUpgrade() const;
  bool IsAllowToShowProfitRvUpgrade() const;

  /// The discount on the upgrade buttons.
  void ActiveBadges(bool value);
  void UpdateOfferBadgesText(int value);

  engine::Ref<engine::Label> totalMoney;
  engine::Ref<engine::Label> totalGems;
  UpgradeControls employeeCount;
  UpgradeControls employeeSpeed;
  UpgradeControls employeeEarning;
  std::vector<engine::Ref<engine::Object>> offerBadges;
  std::vector<engine::Ref<engine::Label>> offerBadgesText;
  /// The bonus buttons, which show only while no panel is open.
  engine::Ref<engine::Object> bonusesPanel;

  engine::Ref<BasePanel> notEnoughPanel;

  engine::Ref<HudScript> HudScriptManager;
  engine::Ref<engine::Object> levelUpFreeBadge;
  /// Runs only without the badge, which has a pulse of its own.
  engine::Ref<engine::Component> levelButtonPulse;
  engine::Ref<BasePanel> levelUpPanel;
  /// The one that opens by itself, and the one behind the prestige button.
  std::array<engine::Ref<PrestigePanel>, 2> prestigePanel;
  engine::Ref<BoostersUIManager> boosterUiManager;

  engine::Ref<BasePanel> androidSettingPanel;
  // The rows of the settings that tunables switch.
  engine::Ref<engine::Object> uiSoundTabAndroid;
  engine::Ref<engine::Object> vipSubscriptionTabAndroid;
  engine::Ref<engine::Object> termAndPolicyTextAndroid;

  engine::Ref<BasePanel> shopPanel;
  engine::Ref<BasePanel> vipClubPanel;
  engine::Ref<BasePanel> piggyBankPanel;
  engine::Ref<BasePanel> piggyBankCompletedPanel;
  engine::Ref<engine::Box> setShopAnchor;
  engine::Ref<engine::Object> gemBoosterGuidePanel;
  engine::Ref<engine::Object> piggyBank;
  engine::Ref<engine::Object> newOffersButton;
  engine::Ref<ShopManager> shopManage;
  engine::Ref<LimitedOfferManager> limitedOfferManage;
  engine::Ref<SecondLimitedOfferManager> secondLimitedOfferManager;
  engine::Ref<VipSubscriptionManager> vipManager;
  engine::Ref<VipUiHandler> vipUiHandler;

  engine::Ref<FreeGemsTimer> freeGemsManager;
  engine::Ref<OfflineBonusManager> offlineBonusManager;
  engine::Ref<BuildingsGemPanel> buildingsGemPanel;
  engine::Ref<VipPanel> vipPanel;
  engine::Ref<engine::Object> gemCollectGuide;

  bool isStackEmpty = true;
  /// The shop has once found the gems short.
  bool isShopPanelActive = false;
  /// Lets the shop open over another panel, until the next one closes.
  bool canShowStore = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OpenShop();
  void SetEvents();
  void ShowSettingsRows() const;
  void ShowLevels();
  void SetUpLevelButton() const;
  void FinishUpgradeTap(const UpgradeControls& line);
  void FinishUpgrade();
  void HideUpgradeVideos() const;

  std::vector<engine::Ref<BasePanel>> _uiStack;
  std::string _levelText = "lvl";
  std::string _maxText = "MAX";
};

}  // namespace pelvaro
