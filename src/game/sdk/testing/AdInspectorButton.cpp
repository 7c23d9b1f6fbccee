/*
 * Adds a debug button from a template and connects it to AdMob's inspector. An error from the
 * inspector is shown through SDKLogs.
 */
#include "game/sdk/testing/AdInspectorButton.h"

#include "engine/scene/Resources.h"
#include "game/sdk/SDKLogs.h"
#include "platform/services/AdMob.h"

namespace pelvaro {

using namespace engine;

void AdInspectorButton::InitAdInspector(Object& parent) {
  // Without the template no button is added, and nothing is logged.
  if (const auto* build = Resources::Find<Template>(kResourceName))
    parent.Instantiate("AdInspectorButton", *build);
}

void AdInspectorButton::OnStart() {
  button->OnClick([] {
    Log::Info("Ad Inspector button is clicked!");
    Service<AdMob>().OpenInspector([](const std::string& error) {
      // An empty text means there is no error to report.
      if (!error.empty()) SDKLogs::ShowError("SDK~Google Mobile Ads Error is : {}", error);
    });
  });
}

}  // namespace pelvaro
