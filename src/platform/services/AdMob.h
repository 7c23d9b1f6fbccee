#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace pelvaro {

enum class AppState { Background, Foreground };

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

/// The service behind app-open ads and the backfill. Everything arrives on the main thread, and loading a
/// unit throws away the ad held for it.
class AdMob : public AdNetwork {
 public:
  /// Tells the mediation adapter of another network what the player has agreed to.
  virtual void SetAdapterConsent(const std::string& network, const std::string& key,
                                 const std::string& value) = 0;
  /// Answers with no adapter when the start failed.
  virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;

  /// Tells of the player leaving the app and coming back; an ad covering the game is neither.
  [[nodiscard]] virtual Listening OnAppStateChanged(std::function<void(AppState)> listener) = 0;

  /// Answers with an error's message, or with an empty text once the inspector has been closed.
  virtual void OpenInspector(std::function<void(const std::string& error)> done) = 0;
};

}  // namespace pelvaro
