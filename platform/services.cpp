// The registry of the platform services in use.
#include "platform/platform.h"

namespace platform {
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
