/*
 * Takes the online state from the device at start, then logs it and sends it to analytics. The
 * page fetch is a separate helper that this check does not use.
 */
#include "game/sdk/device/CheckInternetConnection.h"

#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/sdk/WebPages.h"
#include "platform/device/Device.h"

namespace pelvaro {

using namespace engine;

Routine CheckInternetConnection::GetHtmlFromUri(std::string address, std::string& html) {
  constexpr float kTimeoutSeconds = 10;
  constexpr int kLastGoodStatus = 298;
  // Lives in this routine's frame, so it lasts through the awaited fetch that fills it.
  HttpResponse response;
  co_await FetchPage(address, kTimeoutSeconds, response);
  // A status of 298 still passes, while 299 gives an empty page.
  html = response.Succeeded() && response.status <= kLastGoodStatus ? response.body : "";
}

void CheckInternetConnection::OnStart() {
  Scenes::KeepAcrossScenes(Owner());
  isInternetAvailable = Service<Device>().IsOnline();
  Log::Info("{}", isInternetAvailable ? "success_connection" : "No_connection");
  AnalyticEvents::Log_NetCheck_getEvent(isInternetAvailable ? "Online" : "Offline");
}

}  // namespace pelvaro
