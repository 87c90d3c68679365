#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// The clips' own rate: a mixer at another rate would resample every clip as it loads, which
// costs the boot a tenth of a second for the music alone.
constexpr int kRate = 22050;
constexpr int kOneShotGroup = 1;
constexpr int kNoGroup = -1;

struct State {
  bool tried = false;
  bool audible = false;
  bool dummyAllowed = false;
  bool enabled = true;
  bool exitHookSet = false;
  // Who started what on each channel: a channel that has moved on to another chunk or owner
  // no longer belongs to the source that played on it before.
  std::array<const void*, AudioDevice::kChannels> owners{};
  std::array<Mix_Chunk*, AudioDevice::kChannels> chunks{};
};

// Never destroyed: the exit hook closes the mixer, and nothing may free a chunk behind the
// mixer's thread during static destruction.
State& TheState() {
  static State* state = new State;
  return *state;
}

int ToMixer(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME)));
}

bool InRange(int channel) { return channel >= 0 && channel < AudioDevice::kChannels; }

void GoSilent(std::string_view why) { log::Info("Audio: " + std::string(why) + "; the game plays silently"); }

bool DummyDriverRequested() {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  return driver != nullptr && std::string_view(driver) == "dummy";
}

int FreeChannel() {
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  return -1;
}

int Start(int channel, Mix_Chunk* chunk, bool loop, float volume, const void* owner, int group) {
  State& state = TheState();
  // The volume goes first, so the first mixed buffer is already at the right level.
  Mix_Volume(channel, ToMixer(volume));
  Mix_GroupChannel(channel, group);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    log::Warn(std::string("Audio: a clip did not start: ") + Mix_GetError());
    return -1;
  }
  state.owners[static_cast<std::size_t>(channel)] = owner;
  state.chunks[static_cast<std::size_t>(channel)] = chunk;
  return channel;
}

}  // namespace

bool AudioDevice::Open() {
  State& state = TheState();
  if (state.tried) return state.audible;
  state.tried = true;
  if (!state.enabled) {
    GoSilent("sound is switched off for this run");
    return false;
  }
  if (DummyDriverRequested() && !state.dummyAllowed) {
    GoSilent("no audio device (SDL_AUDIODRIVER=dummy)");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GoSilent(std::string("no audio device (") + SDL_GetError() + ")");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    GoSilent(std::string("the mixer did not open (") + Mix_GetError() + ")");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  state.audible = true;
  if (!state.exitHookSet) {
    state.exitHookSet = true;
    std::atexit(&AudioDevice::Close);
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  log::Info("Audio: mixer open (" + std::to_string(kRate) + " Hz, driver " + (driver ? driver : "?") + ")");
  return true;
}

bool AudioDevice::IsAudible() { return TheState().audible; }

void AudioDevice::Close() {
  State& state = TheState();
  if (state.audible) {
    Mix_HaltChannel(-1);
    AudioClip::ReleaseDecoded();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  state.owners.fill(nullptr);
  state.chunks.fill(nullptr);
  state.audible = false;
  state.tried = false;
}

void AudioDevice::SetDummyDriverAllowed(bool allowed) { TheState().dummyAllowed = allowed; }

void AudioDevice::SetEnabled(bool enabled) { TheState().enabled = enabled; }

int AudioDevice::PlayOneShot(Mix_Chunk* chunk, float volume, const void* owner) {
  if (!TheState().audible || chunk == nullptr) return -1;
  int channel = FreeChannel();
  if (channel < 0) {
    // Every channel busy: the newest one-shot matters more than the oldest one.
    channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return -1;
    Mix_HaltChannel(channel);
  }
  return Start(channel, chunk, false, volume, owner, kOneShotGroup);
}

int AudioDevice::PlayMain(Mix_Chunk* chunk, bool loop, float volume, const void* owner) {
  if (!TheState().audible || chunk == nullptr) return -1;
  const int channel = FreeChannel();
  if (channel < 0) {
    log::Warn("Audio: every channel is busy; a clip is skipped");
    return -1;
  }
  return Start(channel, chunk, loop, volume, owner, kNoGroup);
}

bool AudioDevice::Owns(int channel, const void* owner) {
  const State& state = TheState();
  if (!state.audible || !InRange(channel) || owner == nullptr) return false;
  const auto slot = static_cast<std::size_t>(channel);
  return state.owners[slot] == owner && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == state.chunks[slot];
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (TheState().audible && InRange(channel)) Mix_Volume(channel, ToMixer(volume));
}

void AudioDevice::Halt(int channel) {
  State& state = TheState();
  if (!state.audible || !InRange(channel)) return;
  Mix_HaltChannel(channel);
  state.owners[static_cast<std::size_t>(channel)] = nullptr;
}

int AudioDevice::PlayingCount() { return TheState().audible ? Mix_Playing(-1) : 0; }

float AudioDevice::ChannelVolume(int channel) {
  if (!TheState().audible || !InRange(channel)) return 0.0f;
  return static_cast<float>(Mix_Volume(channel, -1)) / static_cast<float>(MIX_MAX_VOLUME);
}

}  // namespace engine
