// The copy of the demo data.
#include "bench/bench_support.h"

#include <cstdlib>

namespace bench {

DemoDataCopy::DemoDataCopy(const std::string& programFolder) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vorla-bench-XXXXXX").string();
  if (mkdtemp(tmpl.data())) work = tmpl;
  std::error_code ec;
  for (const char* folder : {"data", "dev"}) {
    std::filesystem::path from = programFolder + folder;
    std::filesystem::create_directories(work / folder, ec);
    if (std::filesystem::is_directory(from)) {
      std::filesystem::copy(from, work / folder, std::filesystem::copy_options::recursive, ec);
    }
  }
}

DemoDataCopy::~DemoDataCopy() {
  std::error_code ec;
  if (!work.empty()) std::filesystem::remove_all(work, ec);
}

}  // namespace bench
