#pragma once

#include "engine/scene/Singleton.h"

namespace pelvaro {

class GDPRIntegration;

/// Shows the consent popup, and tells its protocol when the player has agreed.
class SDKBundleManager : public engine::Component, public engine::Singleton<SDKBundleManager> {
 public:
  static constexpr const char* kPopupResourceName = "GDPR/GDPRCanvas";

  void ShowGDPR();

  engine::Ref<GDPRIntegration> protocol;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnConsent();
};

}  // namespace pelvaro
