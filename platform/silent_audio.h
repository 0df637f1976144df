// An audio device for tests that plays nothing and remembers what it was
// asked: which players are open, running, rewound, and at what volume.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class SilentAudio : public Audio {
 public:
  struct Player {
    std::string path;
    bool music = false;
    bool running = false;
    bool atEnd = false;  // tests set it to stand for a player that played out
    int32_t volume = 0;
    int32_t runs = 0;
    int32_t rewinds = 0;
  };

  bool deviceAvailable = true;        // what Open answers
  std::set<std::string> undecodable;  // paths that open as no player
  bool open = false;
  std::map<PlayerId, Player> players;  // open players
  std::vector<PlayerId> runs;          // every Run, in order

  bool Open() override;
  void Close() override;
  PlayerId OpenPlayer(const std::string& path, bool music) override;
  void ClosePlayer(PlayerId p) override { players.erase(p); }
  void Run(PlayerId p) override;
  void Stop(PlayerId p) override;
  void Rewind(PlayerId p) override;
  bool AtEnd(PlayerId p) override;
  void SetVolume(PlayerId p, int32_t centibels) override;

  Player* Find(PlayerId p);

 private:
  PlayerId next_ = 1;
};

}  // namespace platform
