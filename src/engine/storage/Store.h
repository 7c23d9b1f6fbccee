#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/System.h"
#include "engine/storage/StoreValues.h"

namespace engine {

class StoreFile;

/// The device's key-value store. Values live in memory; the int, float and text under one name are three
/// values. Only a commit writes to disk, so dropping the store loses what came after the last one.
/// The file is copied when it opens, after a commit at most once a minute, and at the quit; a damaged
/// file gives way to the copy.
/// Prefer the constants of Stored.h to keys spelt out at each use.
class Store final : public System {
 public:
  /// The running app's store. Its first use opens the data folder, and may throw as the constructor does.
  static Store& Current();

  Store();
  /// An empty `folder` keeps nothing. Throws an error fit to show to the player when another copy of the
  /// game holds the folder or its file cannot be read.
  explicit Store(const std::string& folder);
  ~Store() override;

  int GetInt(std::string_view key, int fallback = 0) const { return Find<int>(key).value_or(fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const {
    return Find<float>(key).value_or(fallback);
  }
  std::string GetText(std::string_view key, std::string_view fallback = "") const {
    return Find<std::string>(key).value_or(std::string(fallback));
  }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }

  // `T` is int, float or std::string.
  template <typename T>
  std::optional<T> Find(std::string_view key) const;
  template <typename T>
  void Set(std::string_view key, T value);

  // These concern a name's values of every kind.
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// Whether it held nothing when it opened, as on a new install.
  bool OpenedEmpty() const { return _openedEmpty; }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Has the store committed when this frame ends, so the disk never holds half a frame's changes.
  void Flush() { _isFlushDue = true; }

  /// Writes all changes now, in one transaction. A failure is logged, and the changes wait for the next
  /// commit. The file is copied too when the last copy is a minute old.
  bool Commit();

  Rank Order() const override { return Rank::Storage; }
  void EndFrame() override;
  void Suspended() override { Commit(); }
  void Ending() override;

 private:
  /// Unless the copy is up to date.
  void KeepCopy();

  std::unique_ptr<StoreFile> _file;
  StoreValues _values;
  std::set<std::string> _changedKeys;
  bool _isFlushDue = false;
  bool _openedEmpty = true;
  /// When the copy was last attempted, in real time.
  double _copiedAt = 0;
  bool _isCopyBehind = false;
};

}  // namespace engine
