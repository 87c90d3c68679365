// Without an audio device every play still goes through, silently, after one log line.
#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioPlayLog;
using engine::AudioSource;
using engine::GameObject;

using SilentAudio = AudioFixture;

// Runs the two ways to have no device, a dummy driver that is not allowed and a driver that does
// not exist, and expects the same quiet outcome with a different reason in the log.
TEST_F(SilentAudio, NoDeviceIsOneInformationLineAndNoError) {
  struct Case {
    const char* driver;
    const char* why;
  };
  for (const Case& c : {Case{"dummy", "SDL_AUDIODRIVER=dummy"}, Case{"no-such-driver", "no audio device"}}) {
    SCOPED_TRACE(c.driver);
    // Nested inside the fixture's own scope, so the end of each round puts "dummy" back.
    const AudioDriverScope scope(c.driver);
    // Forgets the previous attempt, which lets this round log its own line; the captured lines are
    // then emptied so that the counts below start from zero.
    AudioDevice::Close();
    (void)engine::log::TakeCaptured();
    EXPECT_FALSE(AudioDevice::Open());
    // The second call has to give the remembered answer without logging again, which is why one
    // line is expected after two calls.
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_FALSE(AudioDevice::IsAudible());
    const auto lines = engine::log::TakeCaptured();
    EXPECT_EQ(LinesWith(lines, "plays silently"), 1);
    EXPECT_EQ(LinesWith(lines, c.why), 1);
    EXPECT_EQ(LinesWith(lines, "", engine::log::Level::Warn), 0);
  }
}

TEST_F(SilentAudio, SwitchedOffMeansNoDeviceEvenWhenOneWouldOpen) {
  // With the dummy driver allowed a device would open, so the false below can come from SetEnabled
  // alone.
  AudioDevice::SetDummyDriverAllowed(true);
  AudioDevice::SetEnabled(false);
  EXPECT_FALSE(AudioDevice::Open());
  EXPECT_EQ(LinesWith(engine::log::TakeCaptured(), "switched off"), 1);
  AudioDevice::SetEnabled(true);
  // Drops the failed attempt, so that Open tries again now that audio is switched on.
  AudioDevice::Close();
  EXPECT_TRUE(AudioDevice::Open());
}

TEST_F(SilentAudio, ClipsLoadAndEveryPlayIsRecorded) {
  WriteTone("Coin", 0.2f);
  WriteTone("Music", 0.5f);
  auto& object = GameObject::Create("Audio");
  auto& effects = object.AddComponent<AudioSource>();
  auto& music = object.AddComponent<AudioSource>();
  const auto coin = AudioClip::Load("Sounds/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "Coin");
  // Without a device the clip still loads and has its name, but there is no mixer data behind it.
  EXPECT_EQ(coin->chunk(), nullptr);

  music.SetClip(AudioClip::Load("Sounds/Music"));
  music.SetLoop(true);
  music.SetVolume(0.5f);
  music.Play();
  effects.PlayOneShot(coin);
  effects.PlayOneShot(coin);
  effects.SetVolume(0.0f);
  // A play at volume zero is still a play and has to be recorded.
  effects.PlayOneShot(coin);

  const auto plays = AudioPlayLog::Take();
  // Fatal, because the checks below index up to plays[3].
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[0].clip, "Music");
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FALSE(plays[0].oneShot);
  EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(plays[i].clip, "Coin");
    EXPECT_TRUE(plays[i].oneShot);
    EXPECT_FALSE(plays[i].loop);
  }
  // The record keeps the volume at the time of the play: plays[2] is the second coin, started at
  // full volume before SetVolume(0), and plays[3] is the one after it.
  EXPECT_FLOAT_EQ(plays[2].volume, 1.0f);
  EXPECT_FLOAT_EQ(plays[3].volume, 0.0f);
  EXPECT_EQ(effects.playingChannelCount(), 0);
}

// No mixer channel exists here, so isPlaying has to be right without one. Both Stop and
// deactivating the object end the loop.
TEST_F(SilentAudio, ALoopPlaysUntilStoppedOrDisabled) {
  WriteTone("Music", 0.5f);
  auto& object = GameObject::Create("Music");
  auto& music = object.AddComponent<AudioSource>();
  music.SetClip(AudioClip::Load("Sounds/Music"));
  music.SetLoop(true);
  EXPECT_FALSE(music.isPlaying());
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  music.Play();
  object.SetActive(false);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(SilentAudio, PlayOnAwakeStartsWithItsObject) {
  WriteTone("Music", 0.5f);
  // The source is set up on a template, where play-on-awake must not fire; it is the copy that
  // wakes and plays.
  auto& templ = GameObject::CreateTemplate("MusicTemplate");
  auto& music = templ.AddComponent<AudioSource>();
  music.SetClip(AudioClip::Load("Sounds/Music"));
  music.SetLoop(true);
  music.SetPlayOnAwake(true);
  // Take also empties the record, so the later Take holds the plays of the copy and nothing older.
  EXPECT_TRUE(AudioPlayLog::Take().empty()) << "a template plays nothing";

  // Instantiating a component returns the matching component on the new object, so music and copy
  // are two separate sources.
  auto& copy = engine::Instantiate(music);
  EXPECT_TRUE(copy.isPlaying());
  EXPECT_FALSE(music.isPlaying());
  const auto plays = AudioPlayLog::Take();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "Music");
  EXPECT_TRUE(plays[0].loop);
}

}  // namespace
}  // namespace audiotest
