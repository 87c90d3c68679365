// The real mixer, opened on SDL's dummy driver: channels, overlap, volume, stopping.
#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;

// Clips last long enough that nothing ends while a test looks at it.
class Mixer : public AudioFixture {
 protected:
  // The dummy driver has to be allowed before the device is tried. With the switch off it counts
  // as no device, and clips have no chunk to play.
  void SetUp() override {
    AudioFixture::SetUp();
    AudioDevice::SetDummyDriverAllowed(true);
    WriteTone("Long", 4.0f);
    WriteTone("Music", 4.0f);
    object = &GameObject::Create("Audio");
    effects = &object->AddComponent<AudioSource>();
    music = &object->AddComponent<AudioSource>();
    long_ = AudioClip::Load("Sounds/Long");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the mixer
    // and long_ without checking again.
    ASSERT_TRUE(AudioDevice::IsAudible()) << "the dummy driver opens the mixer";
    ASSERT_NE(long_->chunk(), nullptr);
    music->SetClip(AudioClip::Load("Sounds/Music"));
    music->SetLoop(true);
  }

  // Borrowed pointers: the engine owns the object and its components, and a test that destroys the
  // object must not use them afterwards.
  GameObject* object = nullptr;
  AudioSource* effects = nullptr;
  AudioSource* music = nullptr;
  std::shared_ptr<const AudioClip> long_;
};

// The same clip played twice takes two channels. isPlaying answers for the clip given to SetClip,
// so it stays false while the one-shots sound.
TEST_F(Mixer, OneShotsOverlapOnTheirOwnChannels) {
  effects->PlayOneShot(long_);
  effects->PlayOneShot(long_);
  EXPECT_EQ(effects->playingChannelCount(), 2);
  EXPECT_EQ(AudioDevice::PlayingCount(), 2);
  EXPECT_FALSE(effects->isPlaying()) << "one-shots are not the source's own clip";
}

TEST_F(Mixer, VolumeReachesWhatIsPlayingAndWhatComesNext) {
  music->Play();
  effects->PlayOneShot(long_);
  effects->SetVolume(0.0f);
  music->SetVolume(0.0f);
  // Started after the volume change, this one has to pick up the source's volume at its start,
  // while the two earlier sounds had theirs changed in flight.
  effects->PlayOneShot(long_);
  int checked = 0;
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (AudioDevice::Owns(channel, effects) || AudioDevice::Owns(channel, music)) {
      EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(channel), 0.0f) << "channel " << channel;
      ++checked;
    }
  }
  // One music channel and two one-shots; without this count the loop could pass by finding no
  // channel at all.
  EXPECT_EQ(checked, 3);
  music->SetVolume(1.0f);
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (AudioDevice::Owns(channel, music)) {
      EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(channel), 1.0f);
    }
  }
}

TEST_F(Mixer, AFloodOfOneShotsNeverTakesTheMusicsChannel) {
  music->Play();
  // Asks for three times as many channels as there are. Music holds one, so the effects source
  // ends with the remaining kChannels - 1.
  for (int i = 0; i < 3 * AudioDevice::kChannels; ++i) effects->PlayOneShot(long_);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(effects->playingChannelCount(), AudioDevice::kChannels - 1);
  EXPECT_EQ(AudioDevice::PlayingCount(), AudioDevice::kChannels);
}

TEST_F(Mixer, StopEndsOnlyThisSourcesSounds) {
  music->Play();
  effects->PlayOneShot(long_);
  effects->PlayOneShot(long_);
  // Both sources sit on the same object, so stopping has to go by source and not by object.
  effects->Stop();
  EXPECT_EQ(effects->playingChannelCount(), 0);
  EXPECT_TRUE(music->isPlaying());
  music->Play();
  EXPECT_EQ(music->playingChannelCount(), 1) << "playing again restarts, it does not add";
}

TEST_F(Mixer, DeactivatingOrDestroyingTheObjectStopsItsSources) {
  music->Play();
  effects->PlayOneShot(long_);
  object->SetActive(false);
  EXPECT_EQ(AudioDevice::PlayingCount(), 0);
  object->SetActive(true);
  // Music is started again so that Destroy has a sound to end.
  music->Play();
  engine::Destroy(*object);
  EXPECT_EQ(AudioDevice::PlayingCount(), 0);
}

// long_ keeps the clip object alive, but its chunk goes with the device. A later one-shot of that
// clip must then take no channel.
TEST_F(Mixer, ClosingTheDeviceSilencesClipsStillHeld) {
  effects->PlayOneShot(long_);
  AudioDevice::Close();
  EXPECT_EQ(long_->chunk(), nullptr);
  effects->PlayOneShot(long_);
  EXPECT_EQ(AudioDevice::PlayingCount(), 0);
}

}  // namespace
}  // namespace audiotest
