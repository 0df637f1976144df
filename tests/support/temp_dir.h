// A temporary folder for a test, removed with everything in it at the end.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder, ending in "/".
  const std::string& path() const { return path_; }
  // Writes a file (creating its folders) relative to the folder; the game's
  // folder listings are read anew afterwards.
  void Write(const std::string& relative, const std::string& contents) const;
  void Write(const std::string& relative, const std::vector<uint8_t>& contents) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string path_;
};

}  // namespace testing_support
