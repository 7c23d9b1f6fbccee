#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One hold on an asset. The asset stays in memory until the last hold on it is released or dropped.
class AssetHandle {
 public:
  bool IsValid() const { return _request != nullptr; }
  bool IsDone() const { return _request && _request->done; }
  bool Succeeded() const { return IsDone() && _request->asset; }
  /// Null unless the load has succeeded and the asset is a `T`.
  template <class T>
  const T* Result() const {
    return Succeeded() ? std::any_cast<T>(_request->asset.get()) : nullptr;
  }
  void Release() { _request.reset(); }

 private:
  friend class Assets;

  struct Request {
    std::string address;
    bool done = false;
    std::shared_ptr<const std::any> asset;
  };

  std::shared_ptr<Request> _request;
};

/// Large things that are made only when asked for by address.
class Assets {
 public:
  static void Register(std::string address, std::function<std::any()> make);

  /// Done in the next frame: `co_await Until([&] { return handle.IsDone(); })`. An unknown address fails.
  static AssetHandle Load(std::string address);
  static bool IsInMemory(const std::string& address);

 private:
  class Loader;
};

}  // namespace engine
