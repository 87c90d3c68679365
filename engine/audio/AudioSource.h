#pragma once
// A sound source on a scene object: its own clip (music, a loop) played with Play, and any
// number of overlapping one-shots with PlayOneShot, all at the source's volume. Disabling or
// destroying the source stops what it plays; a kept object's sources play on across loads.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  // A copy takes the settings, not what the original is playing.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  // Plays the clip whenever the source becomes enabled (music that starts with its scene).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  float volume() const { return volume_; }
  // 0..1 (clamped); also changes what the source is playing now, one-shots included (they
  // take the new volume as it is, without the scale they started with).
  void SetVolume(float volume);

  // The source's clip from its start (a clip already playing starts over).
  void Play();
  // Its clip and its one-shots.
  void Stop();
  // The clip once on a free channel, at volume() times volumeScale; overlaps whatever plays.
  // A null clip (one that failed to load, already logged) plays nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
  // The source's own clip is playing. Without a device a loop plays until stopped and a
  // single play is over at once.
  bool isPlaying() const;
  // Channels playing this source's sounds right now (0 without a device).
  int playingChannelCount() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1.0f;
  int mainChannel_ = -1;
  bool silentLoopPlaying_ = false;
};

}  // namespace engine
