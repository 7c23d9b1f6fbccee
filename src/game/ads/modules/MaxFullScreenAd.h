#pragma once

#include <memory>

#include "game/ads/modules/FullScreenAd.h"

namespace pelvaro {

class CallbackQueue;

/// A full-screen module of the mediation service. Its events may arrive on any thread; they are handled on
/// the main one, in order, in the module's next frame. The audio is paused while the ad shows, and closing
/// the ad is what counts as success.
class MaxFullScreenAd : public FullScreenAd {
 public:
  void Init(const std::string& unitId);
  /// May be called from any thread.
  void Enqueue(std::function<void()> action);

 protected:
  MaxFullScreenAd(AdKind kind, const char* logName);

  AdNetwork& Network() const override;
  virtual void LogEvent(const AdEvent& event) const = 0;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void Handle(const AdEvent& event);
  void ResumeAudio();

  /// Shared with the listener, which another thread may still be running when the module goes.
  std::shared_ptr<CallbackQueue> _queue;
  bool _holdsAudio = false;
};

}  // namespace pelvaro
