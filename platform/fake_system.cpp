// The fake system service.
#include "platform/fake_system.h"

#include <cstdio>

#include "platform/sdl_tools.h"

namespace platform {

void FakeSystem::Sleep(uint32_t ms) {
  ++sleeps;
  now += ms;
}

void FakeSystem::RandomBytes(void* out, size_t n) {
  if (inner_) return inner_->RandomBytes(out, n);
  auto* p = static_cast<unsigned char*>(out);
  // The counter carries over between calls, so a fresh instance without an inner service gives the
  // same sequence every run: 97, 194, then 35 (291 - 256).
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<unsigned char>(++counter_ * 97u);
}

std::string FakeSystem::ExecutableFolder() {
  return inner_ ? inner_->ExecutableFolder() : executableFolder;
}

void FakeSystem::CriticalMessage(const std::string& text) {
  messages.push_back(text);
  if (echoMessages) std::fprintf(stderr, "vorla.x: %s\n", text.c_str());
}

void FakeSystem::Warning(const std::string& text) {
  warnings.push_back(text);
  System::Warning(text);
}

bool FakeSystem::OpenLink(const std::string& url) {
  // A link that fails the check is not recorded, so a caller can tell refusal from both the result
  // and links.
  if (!IsWebLink(url)) return false;
  links.push_back(url);
  return true;
}

}  // namespace platform
