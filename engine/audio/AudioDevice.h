#pragma once
// The one mixer of the process. It opens on first use and stays open; when there is no
// audio device (a server, CI, SDL_AUDIODRIVER=dummy, a failed open) the game plays silently
// after one log line, and every play still goes through (and into AudioPlayLog).
//
// Channels: one-shots take any free channel and, when all are busy, the oldest one-shot's;
// a source's own clip (music, loops) takes a free channel and is never taken over.
#include <cstddef>

struct Mix_Chunk;

namespace engine {

class AudioDevice {
 public:
  static constexpr int kChannels = 16;

  // Opens the mixer the first time it is called; later calls answer from that attempt.
  // True when sound is audible.
  static bool Open();
  static bool IsAudible();
  // Halts every channel, frees every decoded clip and closes the mixer; the next Open tries
  // again. For shut-down and tests.
  static void Close();
  // Off: Open plays silently without looking for a device (a run without a window, where
  // twenty bots at once should not all play music). Takes effect at the next Open.
  static void SetEnabled(bool enabled);
  // SDL's dummy driver means "no device" unless this is on: tests that drive the real mixer.
  static void SetDummyDriverAllowed(bool allowed);

  // Starts a chunk on a channel owned by `owner`; the channel, or -1 when nothing plays
  // (silent, or no channel). Volume 0..1.
  static int PlayOneShot(Mix_Chunk* chunk, float volume, const void* owner);
  static int PlayMain(Mix_Chunk* chunk, bool loop, float volume, const void* owner);
  // The channel still plays something `owner` started on it.
  static bool Owns(int channel, const void* owner);
  static void SetVolume(int channel, float volume);
  static void Halt(int channel);
  // Channels playing right now (0 when silent).
  static int PlayingCount();
  // The channel's volume as the mixer holds it, 0..1 (0 when silent or out of range).
  static float ChannelVolume(int channel);
};

}  // namespace engine
