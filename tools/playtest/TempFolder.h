#pragma once

#include <string>

/// A new empty folder that is removed with all its content when this goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  /// Writes a file below the folder and answers its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string _path;
};
