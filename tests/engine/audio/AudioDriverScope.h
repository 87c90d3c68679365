#pragma once
// Sets SDL_AUDIODRIVER for one scope and puts the old value back. Audio tests run on SDL's
// dummy driver whatever the environment says, so none of them ever sounds on a real device.
#include <cstdlib>
#include <string>

class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
      had_ = true;
      saved_ = old;
    }
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverScope() {
    if (had_) {
      ::setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  }
  AudioDriverScope(const AudioDriverScope&) = delete;
  AudioDriverScope& operator=(const AudioDriverScope&) = delete;

 private:
  bool had_ = false;
  std::string saved_;
};
