#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "game/core/SharedKeys.h"

namespace pelvaro {

class BasePanel;

/// What the VIP subscription and the VIP club give, the subscription's animated panel, and the chain of
/// offers that greets the player from the second launch on.
class VipSubscriptionManager : public engine::Component {
 public:
  static constexpr const engine::StoredInt& IsVipSubscription = keys::IsVipSubscription;

  /// A video button, and the button that pays the same to a VIP without one.
  struct ButtonPair {
    engine::Ref<engine::Object> adsButton;
    engine::Ref<engine::Object> vipButton;
  };

  /// The subscription's grant.
  void ActiveSubscriptionOffer();
  void OnVipClubPurchased();
  void ActiveVipButtons();

  /// Opens the panel in place of the settings, or over any other, which comes back when it closes.
  void GetActiveVipPanel();
  void HideVipSubscriptionPanel();
  void GetActiveLimitedOfferPanel();
  void TermAndUse();
  void PrivacyPolicy();

  bool isVipSubscribed = false;
  std::vector<ButtonPair> swappedButtons;
  engine::Ref<engine::Object> startButton;
  engine::Ref<engine::Object> activeButton;
  engine::Ref<engine::Box> justForYouButton;
  // Offers of a video that a VIP has no use for.
  engine::Ref<engine::Object> permanentX2;
  engine::Ref<engine::Object> gemsCardWithAds;

  engine::Ref<BasePanel> vipSubscriptionPanel;
  engine::Ref<engine::Object> ribbon;
  engine::Ref<engine::Object> vipLogo;
  engine::Ref<engine::Object> sideLeaves;
  engine::Ref<engine::Object> upperLeave;
  engine::Ref<engine::Object> crown;
  engine::Ref<engine::Object> stareParticle;
  engine::Ref<engine::Graphic> currentBg;
  engine::Ref<engine::Object> afterBg;
  engine::Ref<engine::Object> subscribeButton;
  engine::Ref<engine::Object> vipCompleteLogo;
  engine::Ref<engine::Object> discriptionPanel;
  engine::Ref<engine::Object> congratulationButton;

 private:
  void OnCreate() override { ResetAnimationObjectsValue(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void SwapButtons() const;
  void CheckOtherVipSubscription() const;
  void ResetAnimationObjectsValue();
  void PlayAnimation();
  void AfterVipAnimation();

  /// The panel was opened by the launch chain.
  bool _isActiveOnStart = false;
  engine::Tween _animation;
};

}  // namespace pelvaro
