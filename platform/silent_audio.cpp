// The silent audio device of the tests.
#include "platform/silent_audio.h"

namespace platform {

bool SilentAudio::Open() {
  open = deviceAvailable;
  return open;
}

void SilentAudio::Close() {
  // The run list and the id counter stay as they were, so a player opened later never gets an id
  // that was used before.
  players.clear();
  open = false;
}

PlayerId SilentAudio::OpenPlayer(const std::string& path, bool music) {
  // Ids count up from 1, so 0 means no player and Find gives null for it.
  if (!open || undecodable.count(path)) return 0;
  PlayerId id = next_++;
  Player p;
  p.path = path;
  p.music = music;
  if (music) {
    // One music plays at a time.
    for (auto& [other, q] : players) {
      if (q.music) q.running = false;
    }
  }
  // The new player is stored as not running, music or not, until Run is called for it.
  players[id] = p;
  return id;
}

SilentAudio::Player* SilentAudio::Find(PlayerId p) {
  auto it = players.find(p);
  return it == players.end() ? nullptr : &it->second;
}

void SilentAudio::Run(PlayerId id) {
  Player* p = Find(id);
  if (!p) return;
  if (p->music) {
    for (auto& [other, q] : players) {
      // Running an older music again silences the newer one, while sounds keep their state.
      if (q.music && other != id) q.running = false;
    }
  }
  p->running = true;
  ++p->runs;
  // An unknown id has returned above, so it leaves no entry here.
  runs.push_back(id);
}

void SilentAudio::Stop(PlayerId id) {
  if (Player* p = Find(id)) p->running = false;
}

void SilentAudio::Rewind(PlayerId id) {
  if (Player* p = Find(id)) {
    p->atEnd = false;
    ++p->rewinds;
  }
}

bool SilentAudio::AtEnd(PlayerId id) {
  Player* p = Find(id);
  return p && p->atEnd;
}

void SilentAudio::SetVolume(PlayerId id, int32_t centibels) {
  if (Player* p = Find(id)) p->volume = centibels;
}

}  // namespace platform
