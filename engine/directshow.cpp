// The audio player: the map music and the pieces dialogue scenes ask for in one music player,
// the seventeen fixed sound effects, and five voices per mob hit sound so
// that quick hits overlap. Volumes are levels 1..10 applied in hundredths of
// a decibel; music loops by being rewound once it has played out.
#include "engine/directshow.h"

#include <array>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
#include "platform/platform.h"

namespace {

struct MediaPlayer {
  platform::PlayerId id = 0;  // 0: no player (also for a file that won't decode)
  bool loaded = false;
};

struct HitSound {
  std::array<MediaPlayer, 5> voices{};
  int16_t voiceIndex = 0;
};

// Volume in hundredths of a decibel by level 1..10 (index = level).
constexpr int32_t kLevelVolumes[11] = {0, -10000, -2100, -1600, -1200, -900, -700, -500, -300, -100, 0};

}  // namespace

struct directshow::State {
  platform::Audio* audio = nullptr;  // nullptr: no audio service at all
  MediaPlayer musicPlayer;
  std::array<MediaPlayer, 17> soundPlayers{};
  codec::GrowArray<HitSound> hitSounds;  // 1..hitCount

  // Opens "folder + name.mp3" of the data folder, or the dev folder's
  // "bgm\name.mp3", into the player; leaves the player's earlier sound as it
  // is when neither file exists.
  void OpenPlayer(const std::string& name, MediaPlayer& p, int32_t volume, const std::string& folder,
                  bool music) {
    std::string path = EngineLoader::ResolvePath(core::dataFolder + folder + name + ".mp3");
    if (path.empty()) path = EngineLoader::ResolvePath(core::devFolder + "bgm\\" + name + ".mp3");
    if (path.empty()) {
      p.loaded = false;
      return;
    }
    p.loaded = true;
    if (!audio) return;
    if (p.id) audio->ClosePlayer(p.id);
    p.id = audio->OpenPlayer(path, music);
    audio->SetVolume(p.id, volume);
    audio->Rewind(p.id);
  }
  void Replay(MediaPlayer& p) {
    if (!p.loaded || !audio) return;
    audio->Rewind(p.id);
    audio->Run(p.id);
  }
  void ApplyVolume(MediaPlayer& p, int32_t volume) {
    if (p.loaded && audio) audio->SetVolume(p.id, volume);
  }
  void ClosePlayer(MediaPlayer& p) {
    if (p.id && audio) audio->ClosePlayer(p.id);
    p = MediaPlayer{};
  }
};

int32_t directshow::VolumeFromLevel(int32_t level) {
  int32_t low = level & 0xFF;
  return low >= 1 && low <= 10 ? kLevelVolumes[low] : 0;
}

directshow::directshow() : state_(new State) {
  state_->audio = platform::Get().audio;
  // Without a device every player stays silent; the game goes on.
  if (state_->audio && !state_->audio->Open()) state_->audio = nullptr;
}

directshow::directshow(Silent) : state_(new State) {}

directshow::~directshow() {
  State& s = *state_;
  s.ClosePlayer(s.musicPlayer);
  DeleteHits();
  for (auto& p : s.soundPlayers) s.ClosePlayer(p);
  if (s.audio) s.audio->Close();
  delete state_;
}

void directshow::initVolume(int32_t music, int32_t Sound) {
  musicVolume = VolumeFromLevel(music);
  soundVolume = VolumeFromLevel(Sound);
  for (int32_t i = 0; i <= 16; ++i) {
    const std::string* name = itemManager::uiTables.soundNames.Get(i);
    MediaPlayer& p = state_->soundPlayers[static_cast<size_t>(i)];
    if (name) {
      state_->OpenPlayer(*name, p, soundVolume, "sfx\\", false);
    } else {
      p.loaded = false;
    }
  }
}

void directshow::music(const std::string& Bgm) {
  State& s = *state_;
  if (Bgm != mapMusic && !Bgm.empty()) {
    s.OpenPlayer(Bgm, s.musicPlayer, musicVolume, "bgm\\", true);
    if (s.musicPlayer.loaded && s.audio) s.audio->Run(s.musicPlayer.id);
    mapMusic = Bgm;
  }
  musicState = 1;
}

void directshow::playBGM(const std::string& Bgm) {
  State& s = *state_;
  s.OpenPlayer(Bgm, s.musicPlayer, musicVolume, "bgm\\", true);
  if (s.musicPlayer.loaded && s.audio) s.audio->Run(s.musicPlayer.id);
  musicState = 2;
}

void directshow::vncontrol(int32_t cmd) {
  State& s = *state_;
  if (cmd == 0) {
    if (s.musicPlayer.id && s.audio) s.audio->Stop(s.musicPlayer.id);
    musicState = 0;
  } else if (cmd == 1) {
    if (musicState != 1) {
      playBGM(mapMusic);
      musicState = 1;
    }
  } else if (const std::string* name = itemManager::uiTables.musicNames.Get(cmd)) {
    playBGM(*name);
  }
}

void directshow::musicloop() {
  State& s = *state_;
  if (s.musicPlayer.loaded && s.audio && s.audio->AtEnd(s.musicPlayer.id)) s.audio->Rewind(s.musicPlayer.id);
}

void directshow::musicvolume(int32_t value) {
  musicVolume = VolumeFromLevel(value);
  state_->ApplyVolume(state_->musicPlayer, musicVolume);
}

void directshow::soundvolume(int32_t value) {
  State& s = *state_;
  soundVolume = VolumeFromLevel(value);
  for (auto& p : s.soundPlayers) s.ApplyVolume(p, soundVolume);
  for (auto& hit : s.hitSounds) {
    for (auto& v : hit.voices) s.ApplyVolume(v, soundVolume);
  }
}

void directshow::PlaySound(int32_t Id) {
  if (Id < 0 || Id > 16) return;
  state_->Replay(state_->soundPlayers[static_cast<size_t>(Id)]);
}

void directshow::DeleteHits() {
  State& s = *state_;
  for (auto& hit : s.hitSounds) {
    for (auto& v : hit.voices) s.ClosePlayer(v);
  }
  hitCount = 0;
  s.hitSounds.Free();
}

void directshow::LoadHit(int32_t Id, int32_t Sound) {
  State& s = *state_;
  if (Id < 1) return;
  // Entries above the new end are closed before the table shrinks.
  for (int32_t i = Id + 1; i <= s.hitSounds.upper(); ++i) {
    for (auto& v : s.hitSounds[i].voices) s.ClosePlayer(v);
  }
  if (!s.hitSounds.allocated()) s.hitSounds.Allocate(1, 0);
  s.hitSounds.Resize(Id);
  HitSound& hit = s.hitSounds[Id];
  for (auto& v : hit.voices) s.OpenPlayer(std::to_string(Sound), v, soundVolume, "sfx\\", false);
  if (Id > hitCount) hitCount = Id;
}

void directshow::Hit(int32_t Id) {
  HitSound* hit = state_->hitSounds.Get(Id);
  if (!hit) return;
  hit->voiceIndex = static_cast<int16_t>(hit->voiceIndex + 1);
  if (hit->voiceIndex > 4) hit->voiceIndex = 0;
  state_->Replay(hit->voices[static_cast<size_t>(hit->voiceIndex)]);
}
