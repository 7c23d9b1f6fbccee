#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/StoreValues.h"

/// Ways in which a disk or a hand spoils a file, each given the file's bytes and answering them spoilt.
struct FileDamage {
  std::string name;
  std::function<std::string(std::string)> spoil;
};
const std::vector<FileDamage>& FileDamages();
inline void PrintTo(const FileDamage& damage, std::ostream* out) { *out << damage.name; }

/// Rewrites the file at `path` through `damage`, and answers what it now holds.
std::string Spoil(const std::string& path, const FileDamage& damage);

/// What a store file holds, read as the store's own file in a folder of its own; empty if it is damaged.
engine::StoreValues ValuesIn(const std::string& path);

/// Makes a SQLite file at `path` as `sql` leaves it.
void MakeDatabase(const std::string& path, const std::string& sql);

/// Runs `work` in a child process that, when it runs as root, becomes a user with no rights of its own, and
/// answers what `work` answered.
std::string AsUnprivilegedUser(const std::function<std::string()>& work);

/// No file may grow beyond `bytes` while `action` runs, as on a disk that is nearly full.
void WithFilesLimitedTo(long bytes, const std::function<void()>& action);
