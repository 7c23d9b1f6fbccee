#pragma once

#include <cstring>
#include <string>
#include <type_traits>

namespace pelvaro {

/// Plain records as binary files in the data folder. A file name has no folder in it; a failure throws.
class SaveSystem {
 public:
  template <typename Record>
  requires std::is_trivially_copyable_v<Record>
  static void SaveData(const Record& record, const std::string& fileName) {
    WriteBytes(fileName, std::string(reinterpret_cast<const char*>(&record), sizeof record));
  }

  /// A default record when there is no such file, or when it holds another kind.
  template <typename Record>
  requires std::is_trivially_copyable_v<Record>
  static Record LoadData(const std::string& fileName) {
    Record record{};
    const std::string bytes = ReadBytes(fileName);
    if (bytes.size() == sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
  }

  static void DeleteData(const std::string& fileName);
  static bool HasData(const std::string& fileName);

 private:
  static void WriteBytes(const std::string& fileName, const std::string& bytes);
  static std::string ReadBytes(const std::string& fileName);
};

}  // namespace pelvaro
