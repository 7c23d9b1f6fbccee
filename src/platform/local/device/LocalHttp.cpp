/*
 * Answers web requests from local files, from the real network or with an error, depending on the
 * configuration and the address. A file is read when the request is made, not when it is polled.
 */
#include "platform/local/device/LocalHttp.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/scene/Paths.h"
#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kOk = 200;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

class KnownAnswer : public HttpRequest {
 public:
  explicit KnownAnswer(HttpResponse response) : _response(std::move(response)) {}

  std::optional<HttpResponse> Poll() override {
    // The first poll finds false and returns nothing. Later polls return a copy, so the answer can
    // be fetched again.
    if (!std::exchange(_polled, true)) return std::nullopt;
    return _response;
  }

 private:
  HttpResponse _response;
  bool _polled = false;
};

HttpResponse Refusal(int status) { return {status, "", "HTTP " + std::to_string(status)}; }

HttpResponse ServeFile(const std::string& path) {
  // Passing an error code keeps the check from throwing; a failed check counts as not found.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return Refusal(kNotFound);
  try {
    return {kOk, engine::ReadFile(path), ""};
  } catch (const std::exception&) {
    return Refusal(kForbidden);
  }
}

}  // namespace

std::unique_ptr<HttpRequest> LocalHttp::Get(const std::string& address, float timeoutSeconds) {
  if (LocalBackend::Current().config.online) {
    if (address.starts_with(kFileScheme)) {
      return std::make_unique<KnownAnswer>(ServeFile(address.substr(kFileScheme.size())));
    }
    if (_web) return _web->Get(address, timeoutSeconds);
  }
  return std::make_unique<KnownAnswer>(HttpResponse{.error = "The network cannot be reached"});
}

}  // namespace pelvaro
