#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "platform/device/Http.h"

namespace pelvaro {

enum class WebPage { Terms, Privacy, StorePage };

/// The address of a path such as "/privacy-policy.html" on the maker's web site; empty when there is no site.
std::string SiteAddress(const std::string& path);

/// Opens the page in the system browser.
void OpenWebPage(WebPage page);

/// One GET, with frames running meanwhile. `response` has to outlive the routine.
engine::Routine FetchPage(std::string address, float timeoutSeconds, HttpResponse& response);

}  // namespace pelvaro
