/*
 * Makes a clip's samples once, on the first request or ahead of it, and keeps them in a future for
 * later calls.
 */
#include "engine/audio/AudioClip.h"

#include <future>

namespace engine {

struct AudioClip::Result {
  std::shared_future<Samples> samples;
};

AudioClip::AudioClip(std::string name, std::function<Samples()> make)
    : _name(std::move(name)), _make(std::move(make)) {}

AudioClip::~AudioClip() = default;

const Samples& AudioClip::Data() const {
  // Deferred work runs inside the `get` below, on the calling thread; after `MakeAhead`, `get`
  // waits for the other thread instead.
  if (!_result) _result = std::make_unique<Result>(Result{std::async(std::launch::deferred, _make)});
  return _result->samples.get();
}

void AudioClip::MakeAhead() const {
  if (!_result) _result = std::make_unique<Result>(Result{std::async(std::launch::async, _make)});
}

}  // namespace engine
