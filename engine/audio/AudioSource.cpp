/*
 * Turns a source's settings into plays on the shared mixer, passing `this` as the owner of each
 * channel it starts. What is still playing is asked of AudioDevice::Owns, because a channel may
 * since have gone to another source. One-shot channels are not remembered, so changing the volume
 * or stopping scans every channel.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayLog.h"

namespace engine {

// The playback fields keep their defaults, so the copy claims no channel.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      volume_(other.volume_) {}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (AudioDevice::Owns(channel, this)) AudioDevice::SetVolume(channel, volume_);
  }
}

void AudioSource::Play() {
  if (!clip_) return;
  // mainChannel_ can be out of date: if the clip ended and another source took the channel, an
  // unchecked halt would cut off that sound.
  if (AudioDevice::Owns(mainChannel_, this)) AudioDevice::Halt(mainChannel_);
  // Logged before the device is asked, so the play counts even if no channel starts.
  AudioPlayLog::Record(*clip_, volume_, false, loop_);
  mainChannel_ = AudioDevice::PlayMain(clip_->chunk(), loop_, volume_, this);
  silentLoopPlaying_ = loop_;
}

void AudioSource::Stop() {
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (AudioDevice::Owns(channel, this)) AudioDevice::Halt(channel);
  }
  mainChannel_ = -1;
  silentLoopPlaying_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  // Clamped after scaling: volume 0.5 at scale 3 gives 1.5 and plays at 1.
  const float volume = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
  AudioPlayLog::Record(*clip, volume, true, false);
  AudioDevice::PlayOneShot(clip->chunk(), volume, this);
}

bool AudioSource::isPlaying() const {
  if (AudioDevice::IsAudible()) return AudioDevice::Owns(mainChannel_, this);
  return silentLoopPlaying_;
}

int AudioSource::playingChannelCount() const {
  int count = 0;
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (AudioDevice::Owns(channel, this)) ++count;
  }
  return count;
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
