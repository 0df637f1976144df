// A fake system service for tests and the playtest harness: a clock that
// only moves when the game sleeps (or the test sets it), recorded critical
// messages, warnings and links; anything else may be handed to a real service.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class FakeSystem : public System {
 public:
  // With an inner service, random bytes and the executable's folder come
  // from it; messages are recorded either way.
  explicit FakeSystem(System* inner = nullptr) : inner_(inner) {}

  uint32_t now = 1000;  // milliseconds
  int32_t sleeps = 0;
  double secondsSinceMidnight = 0;
  std::string executableFolder = "./";
  bool echoMessages = false;  // also print messages on standard error
  std::vector<std::string> messages;
  std::vector<std::string> warnings;  // recorded, and written on standard error
  std::vector<std::string> links;

  uint32_t Milliseconds() override { return now; }
  void Sleep(uint32_t ms) override;
  void RandomBytes(void* out, size_t n) override;
  std::string ExecutableFolder() override;
  void CriticalMessage(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool OpenLink(const std::string& url) override;
  double SecondsSinceMidnight() override { return secondsSinceMidnight; }

 private:
  System* inner_;
  uint32_t counter_ = 0;
};

}  // namespace platform
