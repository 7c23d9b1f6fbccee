#include "engine/storage/Store.h"

#include <tuple>

#include "engine/scene/Log.h"
#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

template <typename T>
constexpr auto kMember = std::get<std::optional<T> StoreEntry::*>(std::tuple(&StoreEntry::whole,
                                                                             &StoreEntry::real,
                                                                             &StoreEntry::text));

}  // namespace

Store& Store::Current() { return Slot<Store>(); }

Store::Store() : Store(Paths::Current().data) {}

Store::Store(const std::string& folder) {
  if (folder.empty()) return;
  _file = std::make_unique<StoreFile>(folder);
  _values = _file->Read();
}

Store::~Store() = default;

template <typename T>
std::optional<T> Store::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::nullopt : found->second.*kMember<T>;
}

template <typename T>
void Store::Set(std::string_view key, T value) {
  std::optional<T>& held = _values[std::string(key)].*kMember<T>;
  if (held == value) return;
  held = std::move(value);
  _changedKeys.emplace(key);
}

template std::optional<int> Store::Find(std::string_view) const;
template std::optional<float> Store::Find(std::string_view) const;
template std::optional<std::string> Store::Find(std::string_view) const;
template void Store::Set(std::string_view, int);
template void Store::Set(std::string_view, float);
template void Store::Set(std::string_view, std::string);

void Store::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

void Store::DeleteAll() {
  for (const auto& [key, entry] : _values) _changedKeys.insert(key);
  _values.clear();
}

bool Store::Commit() {
  _isFlushDue = false;
  try {
    if (_file && !_changedKeys.empty()) _file->Write(_values, _changedKeys);
  } catch (const StoreError& error) {
    Log::Error("The game could not be saved to {} ({}). It will try again.", _file->Path(), error.what());
    return false;
  }
  _changedKeys.clear();
  return true;
}

void Store::EndFrame() {
  if (_isFlushDue) Commit();
}

}  // namespace engine
