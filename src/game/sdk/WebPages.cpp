/*
 * Turns a choice of page into an address for the system browser, and fetches pages over HTTP while
 * frames go on. A setting that begins with a slash is a path on the site, and other settings are
 * used as they stand.
 */
#include "game/sdk/WebPages.h"

#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "game/sdk/BuildSettings.h"
#include "game/sdk/SDKSettings.h"
#include "platform/device/Browser.h"

namespace pelvaro {
namespace {

std::string Setting(WebPage page) {
  const auto& build = BuildSettings::Instance();
  switch (page) {
    case WebPage::Terms: return build.termsPage;
    case WebPage::Privacy: return build.privacyPage;
    case WebPage::StorePage: return build.storePage + "?id=" + SDKSettings::Instance().gameIds.BundleID;
  }
  return "";
}

}  // namespace

std::string SiteAddress(const std::string& path) {
  std::string site = engine::Paths::Current().site;
  if (site.empty()) return "";
  // A trailing slash is dropped because the paths bring their own: "site/" and "/terms" give
  // "site/terms".
  if (site.ends_with('/')) site.pop_back();
  return site + path;
}

void OpenWebPage(WebPage page) {
  const std::string setting = Setting(page);
  const std::string address = setting.starts_with('/') ? SiteAddress(setting) : setting;
  // A path setting gives an empty address when no site is configured, and then nothing is opened.
  if (!address.empty()) engine::Service<Browser>().Open(address);
}

// The address is taken by value, so the suspended routine holds its own copy.
engine::Routine FetchPage(std::string address, float timeoutSeconds, HttpResponse& response) {
  const auto request = engine::Service<Http>().Get(address, timeoutSeconds);
  std::optional<HttpResponse> outcome;
  while (!(outcome = request->Poll())) co_await engine::NextFrame();
  response = std::move(*outcome);
}

}  // namespace pelvaro
