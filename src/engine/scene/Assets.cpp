/*
 * Makes registered assets on request and shares them while anyone holds them. `Load` only queues a
 * request, and the loader serves the queue at the start of the next frame. The loader keeps weak
 * references, so the handles alone decide how long an asset lives.
 */
#include "engine/scene/Assets.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/Slot.h"

namespace engine {

class Assets::Loader : public System {
 public:
  struct Entry {
    std::function<std::any()> make;
    std::weak_ptr<const std::any> loaded;
  };

  void BeginFrame() override {
    // Takes the queue away first, so a load asked for by a maker waits for the next frame.
    // Requests whose handles are all gone are skipped and nothing is made.
    for (const auto& waiting : std::exchange(requests, {})) {
      const auto request = waiting.lock();
      if (!request) continue;
      Guarded([&] { request->asset = Fetch(request->address); });
      request->done = true;
    }
  }

  std::map<std::string, Entry> entries;
  std::vector<std::weak_ptr<AssetHandle::Request>> requests;

 private:
  std::shared_ptr<const std::any> Fetch(const std::string& address) {
    const auto found = entries.find(address);
    if (found == entries.end()) return nullptr;
    auto asset = found->second.loaded.lock();
    if (!asset) asset = std::make_shared<std::any>(found->second.make());
    found->second.loaded = asset;
    return asset;
  }
};

// Registering an address again also forgets the loaded asset: the next load makes a new one, while
// older handles keep theirs.
void Assets::Register(std::string address, std::function<std::any()> make) {
  Slot<Loader>().entries[std::move(address)] = {std::move(make)};
}

AssetHandle Assets::Load(std::string address) {
  AssetHandle handle;
  handle._request = std::make_shared<AssetHandle::Request>(AssetHandle::Request{std::move(address)});
  Slot<Loader>().requests.push_back(handle._request);
  return handle;
}

bool Assets::IsInMemory(const std::string& address) {
  const auto& entries = Slot<Loader>().entries;
  return entries.contains(address) && !entries.at(address).loaded.expired();
}

}  // namespace engine
