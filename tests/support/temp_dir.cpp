// Temporary folders for tests.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/engine_loader.h"

namespace fs = std::filesystem;

namespace testing_support {

TempDir::TempDir() {
  std::string templ = (fs::temp_directory_path() / "vorla-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& contents) const {
  fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contents;
  // The game lists each folder once per run; a file written behind its back
  // is seen from the next lookup on, as in a new run.
  EngineLoader::ForgetFolders();
}

void TempDir::Write(const std::string& relative, const std::vector<uint8_t>& contents) const {
  Write(relative, std::string(contents.begin(), contents.end()));
}

std::string TempDir::Read(const std::string& relative) const {
  std::ifstream f(fs::path(path_) / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

bool TempDir::Exists(const std::string& relative) const {
  return fs::exists(fs::path(path_) / relative);
}

}  // namespace testing_support
