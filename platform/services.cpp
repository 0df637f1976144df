// The registry of the platform services in use, and what every system
// service shares: warnings on standard error and the operating system's
// random bytes.
#include <sys/random.h>

#include <cstdio>

#include "platform/platform.h"

namespace platform {

void System::Warning(const std::string& text) {
  std::fprintf(stderr, "vorla.x: %s\n", text.c_str());
}

void OsRandomBytes(void* out, size_t n) {
  auto* p = static_cast<unsigned char*>(out);
  size_t got = 0;
  while (got < n) {
    ssize_t r = getrandom(p + got, n - got, 0);
    if (r > 0) got += static_cast<size_t>(r);
  }
}
namespace {
Services current;
bool installed = false;
}  // namespace

Services& Get() {
  if (!installed) {
    current = SdlServices();
    installed = true;
  }
  return current;
}

void Install(const Services& s) {
  current = s;
  installed = true;
}

}  // namespace platform
