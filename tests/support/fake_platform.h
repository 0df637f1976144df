// Installs the scripted window and the fake system as the platform services
// for the length of a test (no graphics device, no audio device).
#pragma once

#include "platform/fake_system.h"
#include "platform/fake_window.h"
#include "platform/platform.h"

namespace testing_support {

struct FakePlatform {
  platform::FakeWindow window;
  platform::FakeSystem system;
  FakePlatform() { platform::Install({&window, nullptr, nullptr, &system}); }
  ~FakePlatform() { platform::Install({}); }
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;
};

}  // namespace testing_support
