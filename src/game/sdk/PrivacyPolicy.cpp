/*
 * Fills the dialog and connects its buttons once, at creation. Opening and closing only switch it
 * on and off, so text and connections stay as they are, and both links go through OpenWebPage.
 */
#include "game/sdk/PrivacyPolicy.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/sdk/BuildSettings.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/WebPages.h"

namespace pelvaro {

void PrivacyPolicy::OnCreate() {
  const auto& settings = SDKSettings::Instance();
  closeButton->OnClick(*this, &PrivacyPolicy::CloseDialog);
  contentText->SetText(
      engine::Localised("PrivacyDialogVersion", kProductName, settings.version, settings.buildNumber));
  termsOfServicesButton->OnClick(*this, &PrivacyPolicy::OpenTermsOfServices);
  privacyPolicyButton->OnClick(*this, &PrivacyPolicy::OpenPrivacyPolicy);
}

void PrivacyPolicy::OpenTermsOfServices() { OpenWebPage(WebPage::Terms); }

void PrivacyPolicy::OpenPrivacyPolicy() { OpenWebPage(WebPage::Privacy); }

}  // namespace pelvaro
