#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/scene/Time.h"

namespace pelvaro {
namespace {

constexpr long kMaxRedirects = 5;
/// How long a poll waits for the network. Without it a virtual clock would outrun every server.
constexpr int kPollMilliseconds = 2;

class CurlRequest : public HttpRequest {
 public:
  CurlRequest(const std::string& address, float timeoutSeconds)
      : _deadline(engine::Time::Real() + timeoutSeconds) {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name look-up.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_multi.get(), easy);
  }

  ~CurlRequest() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  std::optional<HttpResponse> Poll() override {
    if (!_outcome) _outcome = Advance();
    return _outcome;
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
    std::string& body = static_cast<CurlRequest*>(self)->_body;
    if (body.size() + size > CurlHttp::kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
  }

  std::optional<HttpResponse> Advance() {
    int running = 0;
    curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    const CURLMcode code = curl_multi_perform(_multi.get(), &running);
    if (code != CURLM_OK) return Failure(curl_multi_strerror(code));

    int queued = 0;
    if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued))
      return End(message->data.result);
    if (engine::Time::Real() >= _deadline) return Failure("Request timeout");
    return std::nullopt;
  }

  HttpResponse End(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Failure("The response is too large");
    if (result != CURLE_OK) return Failure(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool success = status / 100 == 2;
    return {static_cast<int>(status), std::move(_body), success ? "" : fmt::format("HTTP {}", status)};
  }

  static HttpResponse Failure(std::string error) { return {0, "", std::move(error)}; }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
  double _deadline;
  std::string _body;
  std::optional<HttpResponse> _outcome;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& address, float timeoutSeconds) {
  return std::make_unique<CurlRequest>(address, timeoutSeconds);
}

}  // namespace pelvaro
