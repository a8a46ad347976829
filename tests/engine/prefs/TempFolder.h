#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end of the test.
#include <stdlib.h>

#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cats-prefs-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string{};
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path path;
};
