/*
 * Turns bus events into sounds. Awake subscribes one handler per event; apart from AlterVolume,
 * the handlers do no more than pick a clip and pass it to PlayOneShot, which plays it on
 * SoundPlayer. AlterVolume sets the gain of the music and effects sources together, so no clip
 * carries a volume of its own. The sources and clips are public members that have to be filled
 * from outside before events arrive.
 */
#include "ui/menu/AudioManager.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

using Events = MessageSystemEvents;

void AudioManager::Awake() {
  RegisterEvent(Events::Ball::OnSprayLine, EventHandler::Of<&AudioManager::OnSprayLine>(this));
  RegisterEvent(Events::Ball::OnReelLine, EventHandler::Of<&AudioManager::OnReelLine>(this));
  RegisterEvent(Events::Sound::CommonClick, EventHandler::Of<&AudioManager::OnCommonClick>(this));
  RegisterEvent(Events::Game::Win, EventHandler::Of<&AudioManager::Cheers>(this));
  RegisterEvent(Events::Game::CollectCoinInLevel, EventHandler::Of<&AudioManager::OnCollectCoin>(this));
  // A key shares the coin's handler, so both pickups play CoinSound; a sound of its own would need
  // a new handler and clip.
  RegisterEvent(Events::Ball::OnCollectKey, EventHandler::Of<&AudioManager::OnCollectCoin>(this));
  RegisterEvent(Events::Game::BallHitBoss, EventHandler::Of<&AudioManager::OnCollide>(this));
  RegisterEvent(Events::Ball::OnHitObstacle, EventHandler::Of<&AudioManager::OnCollide2>(this));
  RegisterEvent(Events::Sound::PlayAcceSound, EventHandler::Of<&AudioManager::OnAccelerate>(this));
  RegisterEvent(Events::Ball::OnDecelerate, EventHandler::Of<&AudioManager::OnDecelerate>(this));
  RegisterEvent(Events::Sound::PlayThrowOutSound, EventHandler::Of<&AudioManager::PlayThrowOutSound>(this));
  RegisterEvent(Events::Sound::PlaySpinSound, EventHandler::Of<&AudioManager::PlaySpinSound>(this));
  RegisterEvent(Events::Sound::OnMoneyReceive, EventHandler::Of<&AudioManager::OnMoneyReceive>(this));
  RegisterEvent(Events::Sound::PlayBossBreakSound, EventHandler::Of<&AudioManager::OnBossBreak>(this));
  RegisterEvent(Events::Sound::AlterVolume, EventHandler::Of<&AudioManager::AlterVolume>(this));
}

void AudioManager::Start() { engine::KeepAcrossLoads(gameObject()); }

// kReferences lists just the two source pointers. The clips are shared pointers to const data,
// which several copies can hold in common.
void AudioManager::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void AudioManager::OnSprayLine() { PlayOneShot(SprayLineSound); }
void AudioManager::OnReelLine() { PlayOneShot(ReelLineSound); }
void AudioManager::OnCommonClick() { PlayOneShot(CommonClickSound); }
void AudioManager::Cheers() { PlayOneShot(CheersSound); }
void AudioManager::OnCollectCoin() { PlayOneShot(CoinSound); }
void AudioManager::OnCollide() { PlayOneShot(HitSound); }
void AudioManager::OnCollide2() { PlayOneShot(HitSound2); }
void AudioManager::OnAccelerate() { PlayOneShot(AcceSound); }
void AudioManager::OnDecelerate() { PlayOneShot(DeceSound); }
void AudioManager::PlaySpinSound() { PlayOneShot(SpinSound); }
void AudioManager::OnMoneyReceive() { PlayOneShot(MoneyReceive); }
void AudioManager::OnBossBreak() { PlayOneShot(BossBreakSound); }

void AudioManager::PlayThrowOutSound(bool perfect) {
  PlayOneShot(perfect ? BallPerfectThrowOutSound : BallThrowOutSound);
}

void AudioManager::AlterVolume(int volume) {
  // Volume keeps the number as received, and only the gain is clamped: 40 gives 0.4, while 150 is
  // stored as 150 but plays at 1.0.
  Volume = volume;
  // The sources take 0..1: 100 is full volume, 0 silences music and effects alike.
  const float gain = static_cast<float>(std::clamp(Volume, 0, 100)) / 100.0f;
  if (BgmPlayer != nullptr) BgmPlayer->SetVolume(gain);
  if (SoundPlayer != nullptr) SoundPlayer->SetVolume(gain);
}

// Without a SoundPlayer the effect is dropped silently, so the handlers need no check of their
// own.
void AudioManager::PlayOneShot(const Clip& clip) {
  if (SoundPlayer != nullptr) SoundPlayer->PlayOneShot(clip);
}
