/*
 * Keeps values in memory and records the names that changed, so that a commit hands StoreFile only
 * those. Flush merely marks a commit as due, and EndFrame carries it out. A successful commit
 * leaves the copy behind, and KeepCopy catches up when a minute has passed or the run ends.
 */
#include "engine/storage/Store.h"

#include <tuple>

#include "engine/scene/App.h"
#include "engine/scene/Log.h"
#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

// Picks the StoreEntry member by its type, so int gives `whole`. This needs the three types to
// differ.
template <typename T>
constexpr auto kMember = std::get<std::optional<T> StoreEntry::*>(std::tuple(&StoreEntry::whole,
                                                                             &StoreEntry::real,
                                                                             &StoreEntry::text));

constexpr double kSecondsBetweenCopies = 60;

/// A store with no app running keeps no time, and takes a copy only when it opens.
double SecondsRunning() { return App::IsRunning() ? Time::Real() : 0; }

}  // namespace

Store& Store::Current() { return Slot<Store>(); }

Store::Store() : Store(Paths::Current().data) {}

Store::Store(const std::string& folder) {
  if (folder.empty()) return;
  _file = std::make_unique<StoreFile>(folder);
  _values = _file->Read();
  _openedEmpty = _values.empty();
  _copiedAt = SecondsRunning();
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
  // Setting an equal value costs no write.
  if (held == value) return;
  held = std::move(value);
  _changedKeys.emplace(key);
}

// The templates are defined here, so other sources can link only against these three types.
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
  // The names must be noted before the values go: a changed key without a value tells StoreFile to
  // delete its row.
  for (const auto& [key, entry] : _values) _changedKeys.insert(key);
  _values.clear();
}

bool Store::Commit() {
  _isFlushDue = false;
  // A store without a folder forgets its changes and reports success.
  if (!_file || _changedKeys.empty()) {
    _changedKeys.clear();
    return true;
  }
  try {
    _file->Write(_values, _changedKeys);
  } catch (const StoreError& error) {
    Log::Error("The game could not be saved to {} ({}). It will try again.", _file->Path(), error.what());
    // The changed keys are kept, so the next commit writes them again with whatever has been
    // added.
    return false;
  }
  _changedKeys.clear();
  _isCopyBehind = true;
  // With a copy attempted at 30 s, a commit at 80 s makes none, and one at 90 s does.
  if (SecondsRunning() - _copiedAt >= kSecondsBetweenCopies) KeepCopy();
  return true;
}

void Store::KeepCopy() {
  if (!_isCopyBehind) return;
  // A copy that failed is tried again only a minute later, so a full disk costs no more than a working one.
  _copiedAt = SecondsRunning();
  _isCopyBehind = !_file->KeepCopy();
}

void Store::EndFrame() {
  if (_isFlushDue) Commit();
}

// Committing first lets the copy include the last changes, however recent the previous one.
// Without a file `_isCopyBehind` stays false, so KeepCopy returns before it would use `_file`.
void Store::Ending() {
  Commit();
  KeepCopy();
}

}  // namespace engine
