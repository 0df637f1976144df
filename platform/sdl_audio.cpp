// The SDL audio device: SDL_mixer with MP3 decoding, one Mix_Music per music
// player (one of them plays at a time) and one Mix_Chunk on a channel of its
// own per sound player.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/audio_volume.h"
#include "platform/sdl_internal.h"

namespace platform::sdl {

namespace {

// Sends standard error to /dev/null for as long as it lives.
class QuietStandardError {
 public:
  // Flushing first lets text buffered earlier still reach the real standard error.
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirected only when the old descriptor was saved, since otherwise it could not be put back.
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  // Flushes while still redirected, so that what was buffered meanwhile goes to /dev/null too.
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

class SdlAudioImpl : public Audio {
 public:
  // Does nothing when already open. After a failure open_ stays false, which makes OpenPlayer
  // return 0 and the other player calls return early; Open may be tried again.
  bool Open() override {
    if (open_) return true;
    // The sound libraries under SDL report every device they try and fail
    // to open on standard error; the game says it once, in its own words.
    bool opened = false;
    {
      // The inner block ends this object's life before the message below is printed; otherwise
      // that would be swallowed as well.
      QuietStandardError quiet;
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_MP3);
        // 2048 sample frames at 44100 Hz make a buffer of about 46 ms.
        opened = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
        if (!opened) {
          Mix_Quit();
          SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
      }
    }
    if (!opened) {
      std::fprintf(stderr, "no audio device: playing silently\n");
      return false;
    }
    channels_ = Mix_AllocateChannels(32);
    channelUsed_.assign(static_cast<size_t>(channels_), false);
    open_ = true;
    return true;
  }

  void Close() override {
    if (!open_) return;
    // Must run while open_ is still true, because ClosePlayer looks players up through Find, which
    // finds nothing on a closed device.
    for (size_t i = 0; i < players_.size(); ++i) ClosePlayer(static_cast<PlayerId>(i + 1));
    players_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    currentMusic_ = 0;
  }

  PlayerId OpenPlayer(const std::string& path, bool music) override {
    if (!open_) return 0;
    P p;
    p.used = true;
    p.music = music;
    if (music) {
      p.mus = Mix_LoadMUS(path.c_str());
      // Both load failures return before a channel is taken or a slot filled, so there is nothing
      // to give back.
      if (!p.mus) {
        std::fprintf(stderr, "audio: %s does not decode: %s\n", path.c_str(), Mix_GetError());
        return 0;
      }
    } else {
      p.chunk = Mix_LoadWAV(path.c_str());
      if (!p.chunk) {
        std::fprintf(stderr, "audio: %s does not decode: %s\n", path.c_str(), Mix_GetError());
        return 0;
      }
      p.channel = TakeChannel();
      // The volume belongs to the mixer's channel and would otherwise carry over from the sound
      // that had it before.
      Mix_Volume(p.channel, p.volume);
    }
    // Closed slots are reused, ids being index + 1. After closing player 2 of three, the next one
    // opened is 2 again, so an id must not be used after its ClosePlayer.
    for (size_t i = 0; i < players_.size(); ++i) {
      if (!players_[i].used) {
        players_[i] = p;
        return static_cast<PlayerId>(i + 1);
      }
    }
    players_.push_back(p);
    return static_cast<PlayerId>(players_.size());
  }

  void ClosePlayer(PlayerId id) override {
    P* p = Find(id);
    if (!p) return;
    if (p->music) {
      // Mix_HaltMusic stops whichever music plays, so closing an idle player must not call it.
      if (currentMusic_ == id) {
        Mix_HaltMusic();
        currentMusic_ = 0;
      }
      Mix_FreeMusic(p->mus);
    } else {
      Mix_HaltChannel(p->channel);
      Mix_FreeChunk(p->chunk);
      channelUsed_[static_cast<size_t>(p->channel)] = false;
    }
    *p = P{};
  }

  void Run(PlayerId id) override {
    P* p = Find(id);
    // A player that has played out still counts as running, so Run leaves it silent; Rewind, or
    // Stop and then Run, starts it again.
    if (!p || p->running) return;
    p->running = true;
    Start(id, *p);
  }

  void Stop(PlayerId id) override {
    P* p = Find(id);
    if (!p || !p->running) return;
    p->running = false;
    if (p->music) {
      if (currentMusic_ == id) {
        // Music that has played out has no position to read, so the one saved earlier stays. A
        // negative answer, meaning the position is unknown, becomes 0.
        if (Mix_PlayingMusic()) {
          double at = Mix_GetMusicPosition(p->mus);
          p->position = at > 0 ? at : 0;
        }
        Mix_HaltMusic();
        currentMusic_ = 0;
      }
    } else {
      Mix_HaltChannel(p->channel);
    }
  }

  void Rewind(PlayerId id) override {
    P* p = Find(id);
    if (!p) return;
    p->position = 0;
    // A running player plays on from the start, also after it played out.
    if (p->running) Start(id, *p);
  }

  bool AtEnd(PlayerId id) override {
    P* p = Find(id);
    // The mixer reports a stopped player and a finished one alike as not playing; the running flag
    // tells them apart, and a stopped player is not at its end.
    if (!p || !p->running) return false;
    if (p->music) return currentMusic_ != id || !Mix_PlayingMusic();
    return !Mix_Playing(p->channel);
  }

  void SetVolume(PlayerId id, int32_t centibels) override {
    P* p = Find(id);
    if (!p) return;
    p->volume = MixerVolume(centibels);
    if (p->music) {
      // The mixer has one volume for music, so that of a player not current is only stored, and
      // Start applies it later.
      if (currentMusic_ == id) Mix_VolumeMusic(p->volume);
    } else {
      Mix_Volume(p->channel, p->volume);
    }
  }

 private:
  // One player slot. It owns either mus or chunk, as the music flag says, through plain pointers
  // that ClosePlayer frees; a default P is a free slot.
  struct P {
    bool used = false;
    bool music = false;
    Mix_Music* mus = nullptr;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    // Set by Run and cleared by Stop, or when another music takes over; it does not mean that
    // sound is still coming out.
    bool running = false;
    double position = 0;  // where a stopped music resumes
    int32_t volume = MIX_MAX_VOLUME;
  };

  // The pointer is good only until players_ grows in OpenPlayer.
  P* Find(PlayerId id) {
    if (!open_ || id < 1 || static_cast<size_t>(id) > players_.size()) return nullptr;
    P* p = &players_[static_cast<size_t>(id - 1)];
    return p->used ? p : nullptr;
  }

  int TakeChannel() {
    for (size_t i = 0; i < channelUsed_.size(); ++i) {
      if (!channelUsed_[i]) {
        channelUsed_[i] = true;
        return static_cast<int>(i);
      }
    }
    // With all channels taken their number doubles, and the old count is the index of the first
    // new one: 32 becomes 64 and channel 32 is returned.
    int first = channels_;
    channels_ = Mix_AllocateChannels(channels_ * 2);
    channelUsed_.resize(static_cast<size_t>(channels_), false);
    channelUsed_[static_cast<size_t>(first)] = true;
    return first;
  }

  // Plays the player from its position.
  void Start(PlayerId id, P& p) {
    if (p.music) {
      if (currentMusic_ != 0 && currentMusic_ != id) {
        // The displaced music is marked stopped, so that AtEnd does not report it as finished and
        // a later Run can start it again.
        if (P* other = Find(currentMusic_)) other->running = false;
      }
      currentMusic_ = id;
      Mix_VolumeMusic(p.volume);
      // On failure the player stays current and running with nothing playing, which AtEnd reports
      // as the end.
      if (Mix_PlayMusic(p.mus, 0) != 0) return;
      // The position applies to the music being played, so it can be set only after the start.
      if (p.position > 0) Mix_SetMusicPosition(p.position);
    } else {
      Mix_PlayChannel(p.channel, p.chunk, 0);
    }
  }

  bool open_ = false;
  int channels_ = 0;
  std::vector<bool> channelUsed_;
  std::vector<P> players_;
  // The music last started, 0 for none. It stays set when that music plays out.
  PlayerId currentMusic_ = 0;
};

}  // namespace

// One device for the whole program, built on the first call; callers must not delete it.
Audio* SdlAudio() {
  static SdlAudioImpl audio;
  return &audio;
}

}  // namespace platform::sdl
