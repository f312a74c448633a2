/*
 * Gives a test a folder of its own on disk, with helpers that write and read whole files by
 * relative name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace raxen {

/// An empty folder that is removed again with all that it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "raxen-test-XXXXXX";
    // mkdtemp fills in the X's within `pattern` itself, hence the mutable string.
    _path = mkdtemp(pattern.data());
  }
  // A copy would remove the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path _path;
};

}  // namespace raxen
