#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pelvaro {

/// The dialog with the build's version and the way to the terms and the privacy policy.
class PrivacyPolicy : public engine::Component {
 public:
  static constexpr const char* kResourceName = "PrivacyPolicy";

  void OpenDialog() { SetActive(true); }
  void CloseDialog() { SetActive(false); }
  void OpenTermsOfServices();
  void OpenPrivacyPolicy();

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Label> contentText;
  engine::Ref<engine::Button> termsOfServicesButton;
  engine::Ref<engine::Button> privacyPolicyButton;

 private:
  void OnCreate() override;
};

}  // namespace pelvaro
