// Installs the scripted window, the fake system and the silent audio device
// as the platform services for the length of a test (no graphics device).
#pragma once

#include "platform/fake_system.h"
#include "platform/fake_window.h"
#include "platform/platform.h"
#include "platform/silent_audio.h"

namespace testing_support {

struct FakePlatform {
  platform::FakeWindow window;
  platform::FakeSystem system;
  platform::SilentAudio audio;
  FakePlatform() { platform::Install({&window, nullptr, &audio, &system}); }
  ~FakePlatform() { platform::Install({}); }
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;
};

}  // namespace testing_support
