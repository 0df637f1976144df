// The frame clock that paces software drawing: a per-second table of frame
// times in whole milliseconds that adds up to exactly one second.
#include "base/round.h"
#include "engine/core.h"

namespace core {
namespace {

// How long before a frame is due the long sleep ends.
constexpr int32_t kSleepMargin = 2;

uint32_t Now() {
  platform::System* s = platform::Get().system;
  return s ? s->Milliseconds() : 0;
}

}  // namespace

void StartFrameClock() {
  frameTimes.assign(static_cast<size_t>(refreshRate) + 1, 0);
  float s = 0;
  const float step = 1000.0f / static_cast<float>(refreshRate);
  for (int32_t i = 1; i <= refreshRate; ++i) {
    s += step;
    frameTimes[static_cast<size_t>(i)] = RoundHalfEven16(s);
  }
  // The system timer already ticks in milliseconds here: no timer period
  // needs setting.
  clockStart = static_cast<int32_t>(Now());
  clockFrame = 1;
}

// Ends the timer period that starting the clock would set (nothing to undo
// on this system).
void StopFrameClock() {}

void WaitNextFrame() {
  platform::System* s = platform::Get().system;
  if (!s || clockFrame < 1 || clockFrame >= static_cast<int32_t>(frameTimes.size())) return;
  const int32_t due = clockStart + frameTimes[static_cast<size_t>(clockFrame)];
  // One sleep to shortly before the frame is due (a system sleep may run
  // long by a millisecond or so), then the rest in single milliseconds: a few
  // wake-ups a frame. A late frame still yields for one millisecond.
  const int32_t left = due - static_cast<int32_t>(s->Milliseconds());
  s->Sleep(static_cast<uint32_t>(left > kSleepMargin + 1 ? left - kSleepMargin : 1));
  while (static_cast<int32_t>(s->Milliseconds()) < due) s->Sleep(1);
  if (++clockFrame > refreshRate) {
    clockFrame = 1;
    clockStart += 1000;
  }
}

}  // namespace core
