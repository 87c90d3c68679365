// AudioManager: one clip per event on the effects source, the volume switch for both
// sources, overlapping one-shots, silent play without a device, and surviving scene loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/audio/AudioDriverScope.h"
#include "../../engine/system/TempFolder.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "support/EngineReset.h"
#include "ui/menu/AudioManager.h"
#include "ui/menu/AudioManagerBuilder.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioPlay;
using engine::AudioPlayLog;
using engine::GameObject;
using Events = MessageSystemEvents;

// The manager as the boot builds it, with the committed clips.
class AudioManagerTest : public ::testing::Test {
 protected:
  // Device, clip cache and resource roots are shared by the process, so each test starts with all
  // of them cleared. Recording is switched on last, before anything is built, so that the start of
  // the music is in the play log.
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    testsupport::ResetEngine();
    AudioDevice::Close();
    AudioClip::ClearCache();
    engine::Resources::ResetRoots();
    AudioPlayLog::SetRecording(true);
  }
  void TearDown() override {
    // The loop goes first, while the engine state it was created on is still there.
    loop.reset();
    testsupport::ResetEngine();
    AudioPlayLog::SetRecording(false);
    AudioClip::ClearCache();
    AudioDevice::Close();
    AudioDevice::SetDummyDriverAllowed(false);
    engine::Resources::ResetRoots();
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  AudioManager& Build() {
    // As in a scene builder: everything wired before anything wakes.
    engine::BuildScope build;
    // The scope ends as this function returns, which wakes the manager. The music has therefore
    // already started when the caller gets the reference, without a frame being run.
    return AudioManagerBuilder::Build();
  }

  AudioManager& BuildAndStartMusic() {
    AudioManager& audio = Build();
    // Taking the plays also empties the log, so later checks see only what the test itself sets
    // off.
    const auto plays = AudioPlayLog::Take();
    EXPECT_EQ(plays.size(), 1u);
    // The expectation above does not stop the test, so the first entry is read only if there is
    // one.
    if (!plays.empty()) {
      EXPECT_EQ(plays[0].clip, "BgmLoop");
      EXPECT_TRUE(plays[0].loop);
    }
    return audio;
  }

  // Leaves out looped music, and empties the log as it reads: a second call returns only newer
  // plays.
  static std::vector<std::string> OneShots() {
    std::vector<std::string> names;
    for (const AudioPlay& play : AudioPlayLog::Take()) {
      if (play.oneShot) names.push_back(play.clip);
    }
    return names;
  }
  static int ErrorLines() {
    int errors = 0;
    // The comparison adds 1 for each line at Warn or above. The captured lines are used up by the
    // call.
    for (const auto& line : engine::log::TakeCaptured()) errors += line.level >= engine::log::Level::Warn;
    return errors;
  }

  // As a member it is in place before SetUp runs and lasts until after TearDown has closed the
  // device.
  AudioDriverScope driver{"dummy"};
  std::unique_ptr<engine::MainLoop> loop;
};

TEST_F(AudioManagerTest, EveryEventPlaysItsClipOnceAsAOneShot) {
  BuildAndStartMusic();
  struct Case {
    const Event<>& event;
    const char* clip;
  };
  // Two events share CoinSound, so the table is keyed by event and not by clip.
  const Case cases[] = {
      {Events::Ball::OnSprayLine, "SprayLineSound"},
      {Events::Ball::OnReelLine, "ReelLineSound"},
      {Events::Sound::CommonClick, "CommonClickSound"},
      {Events::Game::Win, "CheersSound"},
      {Events::Game::CollectCoinInLevel, "CoinSound"},
      {Events::Ball::OnCollectKey, "CoinSound"},
      {Events::Game::BallHitBoss, "HitSound"},
      {Events::Ball::OnHitObstacle, "HitSound2"},
      {Events::Sound::PlayAcceSound, "AcceSound"},
      {Events::Ball::OnDecelerate, "DeceSound"},
      {Events::Sound::PlaySpinSound, "SpinSound"},
      {Events::Sound::OnMoneyReceive, "MoneyReceive"},
      {Events::Sound::PlayBossBreakSound, "BossBreakSound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event.str()));
    Publish(c.event);
    // Comparing the whole list also catches an event that plays a second clip or the same one
    // twice.
    EXPECT_EQ(OneShots(), std::vector<std::string>{c.clip});
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(AudioManagerTest, TheThrowOutPayloadPicksThePerfectClip) {
  BuildAndStartMusic();
  // The payload alone picks the clip: true plays the perfect throw and false the ordinary one.
  Publish(Events::Sound::PlayThrowOutSound, true);
  Publish(Events::Sound::PlayThrowOutSound, false);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"BallPerfectThrowOutSound", "BallThrowOutSound"}));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(AudioManagerTest, SoundOffSilencesEffectsAndMusicAndOnRestoresBoth) {
  auto& audio = BuildAndStartMusic();
  // The payload runs from 0 to 100 and the sources from 0 to 1, so 100 arrives as a volume of 1.0.
  Publish(Events::Sound::AlterVolume, 0);
  EXPECT_EQ(audio.Volume, 0);
  EXPECT_FLOAT_EQ(audio.BgmPlayer->volume(), 0.0f);
  EXPECT_TRUE(audio.BgmPlayer->isPlaying()) << "the music goes on, unheard";
  Publish(Events::Ball::OnSprayLine);
  Publish(Events::Game::Win);
  const auto muted = AudioPlayLog::Take();
  // Muted effects are still played, at volume 0. Code that counts plays must not take an entry in
  // the log for something heard.
  ASSERT_EQ(muted.size(), 2u);
  for (const AudioPlay& play : muted) EXPECT_FLOAT_EQ(play.volume, 0.0f) << play.clip;

  Publish(Events::Sound::AlterVolume, 100);
  EXPECT_EQ(audio.Volume, 100);
  EXPECT_FLOAT_EQ(audio.BgmPlayer->volume(), 1.0f);
  Publish(Events::Game::CollectCoinInLevel);
  const auto loud = AudioPlayLog::Take();
  // Only the coin is in the log, so raising the volume neither restarts the music nor repeats the
  // muted effects.
  ASSERT_EQ(loud.size(), 1u);
  EXPECT_FLOAT_EQ(loud[0].volume, 1.0f);
}

TEST_F(AudioManagerTest, TwoKeysInOneFrameOverlapOnTheMixer) {
  // A clip long enough that the first coin is still sounding when the second starts.
  TempFolder folder;
  std::filesystem::create_directories(folder / "Sounds");
  std::filesystem::copy_file(engine::Resources::BuiltInRoot() / "Sounds/BgmLoop.wav", folder / "Sounds/LongCoin.wav");
  // The added root lets Load find LongCoin by its usual "Sounds/" path next to the built-in clips.
  engine::Resources::AddRoot(folder.Path());
  // This has to come before the manager is built, because the test needs real mixer channels from
  // the start.
  AudioDevice::SetDummyDriverAllowed(true);
  auto& audio = BuildAndStartMusic();
  ASSERT_TRUE(AudioDevice::IsAudible());
  audio.CoinSound = AudioClip::Load("Sounds/LongCoin");

  Publish(Events::Ball::OnCollectKey);
  Publish(Events::Ball::OnCollectKey);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"LongCoin", "LongCoin"}));
  // Two channels at once show that the second coin did not cut off the first.
  EXPECT_EQ(audio.SoundPlayer->playingChannelCount(), 2);
  EXPECT_TRUE(audio.BgmPlayer->isPlaying());

  // Both coins and the music are already sounding, so this checks that the switch reaches running
  // channels and not just later plays. Channels owned by neither source are passed over.
  Publish(Events::Sound::AlterVolume, 0);
  for (int channel = 0; channel < AudioDevice::kChannels; ++channel) {
    if (AudioDevice::Owns(channel, audio.SoundPlayer) || AudioDevice::Owns(channel, audio.BgmPlayer)) {
      EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(channel), 0.0f) << "channel " << channel;
    }
  }
}

TEST_F(AudioManagerTest, WithoutADeviceEverythingPlaysSilentlyWithoutErrors) {
  auto& audio = BuildAndStartMusic();
  // The dummy driver is not allowed here, so no device opens, yet the sources keep their playing
  // state and the log still records each one-shot.
  EXPECT_FALSE(AudioDevice::IsAudible());
  EXPECT_TRUE(audio.BgmPlayer->isPlaying());
  Publish(Events::Game::Win);
  EXPECT_EQ(OneShots(), std::vector<std::string>{"CheersSound"});
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(AudioManagerTest, AMissingClipIsOneLogLineAndTheEventPlaysNothing) {
  auto& audio = BuildAndStartMusic();
  // The failed load accounts for the single error line; the two events that follow must add none,
  // however often a missing clip is asked for.
  audio.CoinSound = AudioClip::Load("Sounds/NoSuchCoin");
  Publish(Events::Game::CollectCoinInLevel);
  Publish(Events::Game::CollectCoinInLevel);
  EXPECT_TRUE(OneShots().empty());
  EXPECT_EQ(ErrorLines(), 1);
  // Another event still plays, so the gap stays with the one clip.
  Publish(Events::Game::Win);
  EXPECT_EQ(OneShots(), std::vector<std::string>{"CheersSound"});
}

TEST_F(AudioManagerTest, ItKeepsItsObjectAndItsMusicAcrossSceneLoads) {
  // The next scene builds nothing, so whatever is found after the load was carried over.
  engine::SceneManager::Register("Next", [] {});
  auto& audio = BuildAndStartMusic();
  EXPECT_FALSE(audio.gameObject().isKept()) << "kept once it starts, not before";
  loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  loop->Frame();
  EXPECT_TRUE(audio.gameObject().isKept());
  engine::SceneManager::LoadScene("Next");
  loop->Frame();
  loop->Frame();
  // Comparing addresses proves that this is the same object and not a newly built one with the
  // same name.
  ASSERT_EQ(GameObject::Find("AudioManager"), &audio.gameObject());
  EXPECT_TRUE(audio.BgmPlayer->isPlaying());
  // The log was last emptied when the music first started, so an empty log covers the whole scene
  // change.
  EXPECT_TRUE(AudioPlayLog::Take().empty()) << "the music was not started again";
  // One click playing exactly once shows that the event subscriptions survived the load and were
  // not doubled.
  Publish(Events::Sound::CommonClick);
  EXPECT_EQ(OneShots(), std::vector<std::string>{"CommonClickSound"});
}

}  // namespace
