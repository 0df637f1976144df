// The audio player: the level table, music state, hit voices, looping, the
// dev-folder fallback and silence without a device or a decodable file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "platform/audio_volume.h"
#include "platform/silent_audio.h"
#include "tests/support/temp_dir.h"

namespace {

// A quarter-second tone, encoded once and kept beside the tests.
std::string Tone() {
  std::string path = (std::filesystem::path(__FILE__).parent_path() / "fixtures/tone.mp3").string();
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(codec::ReadFile(path, bytes)) << path;
  return std::string(bytes.begin(), bytes.end());
}

// A data folder and a dev folder, and the seventeen sound names s0..s16.
struct Folders {
  testing_support::TempDir dir;
  Folders() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    itemManager::uiTables.soundNames.Allocate(0, 16);
    for (int32_t i = 0; i <= 16; ++i) itemManager::uiTables.soundNames[i] = "s" + std::to_string(i);
    itemManager::uiTables.musicNames.Allocate(0, 3);
    itemManager::uiTables.musicNames[3] = "fanfare";
  }
  void File(const std::string& relative, const std::string& bytes = "mp3") const {
    dir.Write(relative, bytes);
  }
};

// The player on the silent device.
struct Silent : ::testing::Test {
  Folders folders;
  platform::SilentAudio device;
  std::unique_ptr<directshow> player;
  void SetUp() override {
    platform::Services s;
    s.audio = &device;
    platform::Install(s);
    player = std::make_unique<directshow>();
  }
  // The open player whose path ends in `name`.
  platform::PlayerId Find(const std::string& name) {
    for (auto& [id, p] : device.players) {
      if (p.path.size() >= name.size() &&
          p.path.compare(p.path.size() - name.size(), name.size(), name) == 0) {
        return id;
      }
    }
    return 0;
  }
};

}  // namespace

TEST(AudioVolume, LevelsAndCentibels) {
  struct Case {
    int32_t level, centibels, mixer;
  };
  const Case cases[] = {{1, -10000, 0}, {2, -2100, 11}, {3, -1600, 20},   {4, -1200, 32}, {5, -900, 45},
                        {6, -700, 57},  {7, -500, 72},  {8, -300, 91},    {9, -100, 114}, {10, 0, 128},
                        {0, 0, 128},    {11, 0, 128},   {257, -10000, 0}, {266, 0, 128},  {-1, 0, 128}};
  for (const Case& c : cases) {
    EXPECT_EQ(directshow::VolumeFromLevel(c.level), c.centibels) << c.level;
    EXPECT_EQ(platform::MixerVolume(c.centibels), c.mixer) << c.level;
  }
}

TEST_F(Silent, FixedSoundsOpenAtTheSoundVolumeAndReplayFromTheStart) {
  folders.File("data/sfx/s3.mp3");
  folders.File("dev/bgm/s4.mp3");  // only in the dev folder's music folder: used
  folders.File("dev/sfx/s5.mp3");  // the dev folder's sound folder is never searched
  player->initVolume(10, 5);
  EXPECT_EQ(player->soundVolume, -900);
  platform::PlayerId s3 = Find("data/sfx/s3.mp3"), s4 = Find("dev/bgm/s4.mp3");
  ASSERT_NE(s3, 0);
  ASSERT_NE(s4, 0);
  EXPECT_EQ(device.players.size(), 2u);
  EXPECT_EQ(device.players[s3].volume, -900);
  EXPECT_FALSE(device.players[s3].running);  // opened, not run
  player->PlaySound(3);
  player->PlaySound(4);
  player->PlaySound(5);   // not loaded: nothing
  player->PlaySound(17);  // no such sound
  EXPECT_EQ(device.runs, (std::vector<platform::PlayerId>{s3, s4}));
  EXPECT_EQ(device.players[s3].rewinds, 2);  // at open and at replay
  player->soundvolume(2);
  EXPECT_EQ(device.players[s4].volume, -2100);
}

TEST_F(Silent, MapMusicStartsOnceAndResumesOnlyWhenStopped) {
  folders.File("data/bgm/town.mp3");
  folders.File("data/bgm/fanfare.mp3");
  player->music("town");
  platform::PlayerId town = Find("town.mp3");
  ASSERT_NE(town, 0);
  EXPECT_EQ(player->musicState, 1);
  EXPECT_EQ(device.players[town].runs, 1);
  player->music("town");  // already the map music: not restarted
  EXPECT_EQ(device.players[town].runs, 1);
  player->vncontrol(0);
  EXPECT_FALSE(device.players[town].running);
  EXPECT_EQ(player->musicState, 0);
  player->music("town");  // same name: state 1, not run
  EXPECT_EQ(player->musicState, 1);
  player->vncontrol(1);  // state already 1: nothing
  EXPECT_FALSE(device.players[town].running);
  player->vncontrol(3);  // a piece by its number
  EXPECT_EQ(player->musicState, 2);
  platform::PlayerId fanfare = Find("fanfare.mp3");
  ASSERT_NE(fanfare, 0);
  EXPECT_TRUE(device.players[fanfare].running);
  EXPECT_EQ(device.players.count(town), 0u);  // reopening released the old music
  player->vncontrol(1);                       // back to the map music
  EXPECT_EQ(player->musicState, 1);
  EXPECT_TRUE(device.players[Find("town.mp3")].running);
  player->vncontrol(9);  // no such piece: nothing changes
  EXPECT_EQ(player->musicState, 1);
}

TEST_F(Silent, MissingMusicLeavesThePreviousPieceAndMusicloopRewinds) {
  folders.File("data/bgm/town.mp3");
  player->music("town");
  platform::PlayerId town = Find("town.mp3");
  player->musicloop();
  EXPECT_EQ(device.players[town].rewinds, 1);  // not at the end: untouched since open
  device.players[town].atEnd = true;
  player->musicloop();
  EXPECT_EQ(device.players[town].rewinds, 2);
  EXPECT_FALSE(device.players[town].atEnd);
  player->music("nowhere");  // no file: the town music plays on
  EXPECT_EQ(player->mapMusic, "nowhere");
  EXPECT_TRUE(device.players[town].running);
  device.players[town].atEnd = true;
  player->musicloop();  // the player is not loaded now: no rewind
  EXPECT_EQ(device.players[town].rewinds, 2);
}

TEST_F(Silent, HitVoicesCycle) {
  folders.File("data/sfx/7.mp3");
  folders.File("data/sfx/8.mp3");
  player->LoadHit(1, 7);
  player->LoadHit(2, 8);
  EXPECT_EQ(player->hitCount, 2);
  std::vector<platform::PlayerId> voices;
  for (auto& [id, p] : device.players) {
    if (p.path.find("/7.mp3") != std::string::npos) voices.push_back(id);
  }
  ASSERT_EQ(voices.size(), 5u);
  for (int i = 0; i < 6; ++i) player->Hit(1);
  player->Hit(3);  // no such entry
  const std::vector<platform::PlayerId> expected = {voices[1], voices[2], voices[3],
                                                    voices[4], voices[0], voices[1]};
  EXPECT_EQ(device.runs, expected);
  player->DeleteHits();
  EXPECT_EQ(player->hitCount, 0);
  EXPECT_TRUE(device.players.empty());
  player->Hit(1);
  EXPECT_EQ(device.runs.size(), 6u);
}

TEST_F(Silent, UndecodableFilesGiveSilentPlayers) {
  folders.File("data/bgm/bad.mp3");
  device.undecodable.insert(core::dataFolder + "bgm/bad.mp3");
  player->music("bad");
  player->musicloop();
  player->vncontrol(0);
  player->musicvolume(3);
  EXPECT_TRUE(device.players.empty());
  EXPECT_EQ(player->musicState, 0);
}

TEST(AudioDevice, NoDeviceIsSilence) {
  Folders folders;
  folders.File("data/bgm/town.mp3");
  folders.File("data/sfx/s0.mp3");
  platform::SilentAudio device;
  device.deviceAvailable = false;
  platform::Services s;
  s.audio = &device;
  platform::Install(s);
  directshow player;
  player.initVolume(10, 10);
  player.music("town");
  player.PlaySound(0);
  player.musicloop();
  EXPECT_TRUE(device.runs.empty());
  EXPECT_EQ(player.musicState, 1);
}

namespace {

// Passes every call on to the SDL device and notes the players it opened.
struct Watched : platform::Audio {
  platform::Audio* inner = nullptr;
  std::map<std::string, platform::PlayerId> opened;  // by file name
  std::vector<platform::PlayerId> rewound;
  bool Open() override { return inner->Open(); }
  void Close() override { inner->Close(); }
  platform::PlayerId OpenPlayer(const std::string& path, bool music) override {
    platform::PlayerId id = inner->OpenPlayer(path, music);
    opened[std::filesystem::path(path).filename().string()] = id;
    return id;
  }
  void ClosePlayer(platform::PlayerId p) override { inner->ClosePlayer(p); }
  void Run(platform::PlayerId p) override { inner->Run(p); }
  void Stop(platform::PlayerId p) override { inner->Stop(p); }
  void Rewind(platform::PlayerId p) override {
    rewound.push_back(p);
    inner->Rewind(p);
  }
  bool AtEnd(platform::PlayerId p) override { return inner->AtEnd(p); }
  void SetVolume(platform::PlayerId p, int32_t cb) override { inner->SetVolume(p, cb); }
};

}  // namespace

TEST(SdlAudio, MusicPlaysOutAndLoopsAndBadFilesAreSilent) {
  Folders folders;
  folders.File("data/bgm/tone.mp3", Tone());
  folders.File("data/sfx/s1.mp3", Tone());
  folders.File("data/sfx/s2.mp3", "this is no mp3");
  folders.File("data/sfx/9.mp3", Tone());
  Watched watched;
  watched.inner = platform::SdlServices().audio;
  platform::Services s;
  s.audio = &watched;
  platform::Install(s);
  directshow player;
  player.initVolume(10, 10);
  EXPECT_NE(watched.opened["s1.mp3"], 0);
  EXPECT_EQ(watched.opened["s2.mp3"], 0);  // does not decode: a silent player
  player.PlaySound(1);
  player.PlaySound(2);
  player.LoadHit(1, 9);
  for (int i = 0; i < 6; ++i) player.Hit(1);
  player.music("tone");
  platform::PlayerId music = watched.opened["tone.mp3"];
  ASSERT_NE(music, 0);
  EXPECT_FALSE(watched.AtEnd(music));
  // The quarter-second piece plays out on the dummy device; wait for that
  // (ten seconds at most), then musicloop starts it over.
  for (int i = 0; i < 1000 && !watched.AtEnd(music); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(watched.AtEnd(music));
  watched.rewound.clear();
  player.musicloop();
  EXPECT_EQ(watched.rewound, (std::vector<platform::PlayerId>{music}));
  EXPECT_FALSE(watched.AtEnd(music));
  player.vncontrol(0);
  EXPECT_FALSE(watched.AtEnd(music));  // stopped, not played out
}

TEST(SdlAudio, NoAudioDeviceGivesSilentPlayers) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Folders folders;
  folders.File("data/bgm/tone.mp3", Tone());
  platform::Install(platform::SdlServices());
  directshow player;
  player.initVolume(10, 10);
  player.music("tone");
  player.musicloop();
  player.PlaySound(0);
  EXPECT_EQ(player.musicState, 1);
  EXPECT_EQ(platform::Get().audio->OpenPlayer(core::dataFolder + "bgm/tone.mp3", true), 0);
}
