// The game's audio player: the map music, the seventeen fixed sound effects
// and the mobs' hit sounds, with volumes given as levels 1..10.
#pragma once

#include <cstdint>
#include <string>

class directshow {
 public:
  directshow();
  // A player that never opens the audio device: every sound stays silent.
  struct Silent {};
  explicit directshow(Silent);
  ~directshow();
  directshow(const directshow&) = delete;
  directshow& operator=(const directshow&) = delete;

  void initVolume(int32_t music, int32_t Sound);
  void music(const std::string& Bgm);
  void playBGM(const std::string& Bgm);
  void vncontrol(int32_t cmd);
  void musicloop();
  void musicvolume(int32_t value);
  void soundvolume(int32_t value);
  void PlaySound(int32_t Id);
  void DeleteHits();
  void LoadHit(int32_t Id, int32_t Sound);
  void Hit(int32_t Id);

  // 0 stopped, 1 map music, 2 special music.
  int32_t musicState = 0;
  std::string mapMusic;
  int32_t musicVolume = 0;
  int32_t soundVolume = 0;
  int32_t hitCount = 0;

  static int32_t VolumeFromLevel(int32_t level);

  // The player's state is private to its implementation files.
  struct State;

 private:
  State* state_;
};
