// Answers the game's file dialogs from a queue for the length of a test and
// keeps every request asked; a dialog with nothing queued is cancelled.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/d2d_file_dialog.h"

namespace testing_support {

struct QueuedDialogs {
  std::deque<d2d::FileDialogAnswer> answers;
  std::vector<d2d::FileDialogRequest> requests;

  QueuedDialogs() {
    d2d::SetFileDialogAnswerer([this](const d2d::FileDialogRequest& r) {
      requests.push_back(r);
      d2d::FileDialogAnswer a;
      if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
      }
      return a;
    });
  }
  ~QueuedDialogs() { d2d::SetFileDialogAnswerer(nullptr); }
  QueuedDialogs(const QueuedDialogs&) = delete;
  QueuedDialogs& operator=(const QueuedDialogs&) = delete;

  // Queues a name typed with filter `filter` (1 the first) and confirmed.
  void Answer(const std::string& name, int32_t filter = 1) { answers.push_back({true, name, filter}); }
};

}  // namespace testing_support
