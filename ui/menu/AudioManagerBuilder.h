#pragma once
// The run's one AudioManager: an object with the music source (the loop, started on waking)
// and the effects source, and every clip from Sounds/. Built once, by the boot; it lives
// across scene loads.
class AudioManager;

class AudioManagerBuilder {
 public:
  static AudioManager& Build();
};
