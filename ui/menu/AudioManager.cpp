/*
 * Turns bus events into sound: Awake ties each event to a handler, and nearly every handler ends
 * in PlayOneShot with a clip held by the object. Two handlers read their message first: the
 * throw-out sound picks between two clips, and the volume handler sets both sources. Both read it
 * through PayloadOr, so a bad payload costs a log line and not a crash. The sources and clips must
 * be filled in from outside; a null source is skipped.
 */
#include "ui/menu/AudioManager.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace {

using Events = MessageSystemEvents;

// A payload of the wrong type is a publisher's bug; it is logged and the sound falls back.
template <class T>
T PayloadOr(const EventMessage* msg, T fallback, const char* eventName) {
  // A null message and a message without a parameter both give the fallback silently; a parameter
  // of another type is logged as well.
  try {
    return msg != nullptr && msg->HasParam() ? msg->getParam<T>() : fallback;
  } catch (const std::bad_any_cast&) {
    Log::e(std::string("AudioManager: the payload of ") + eventName + " has the wrong type");
    return fallback;
  }
}

}  // namespace

void AudioManager::Awake() {
  RegisterEvent(Events::Ball::OnSprayLine, EventHandler::Of<&AudioManager::OnSprayLine>(this));
  RegisterEvent(Events::Ball::OnReelLine, EventHandler::Of<&AudioManager::OnReelLine>(this));
  RegisterEvent(Events::Sound::CommonClick, EventHandler::Of<&AudioManager::OnCommonClick>(this));
  RegisterEvent(Events::Game::Win, EventHandler::Of<&AudioManager::Cheers>(this));
  RegisterEvent(Events::Game::CollectCoinInLevel, EventHandler::Of<&AudioManager::OnCollectCoin>(this));
  // A collected key shares the coin's handler, so both pick-ups sound the same.
  RegisterEvent(Events::Ball::OnCollectKey, EventHandler::Of<&AudioManager::OnCollectCoin>(this));
  RegisterEvent(Events::Game::BallHitBoss, EventHandler::Of<&AudioManager::OnCollide>(this));
  RegisterEvent(Events::Ball::OnHitObstacle, EventHandler::Of<&AudioManager::OnCollide2>(this));
  RegisterEvent(Events::Sound::PlayAcceSound, EventHandler::Of<&AudioManager::OnAccelerate>(this));
  RegisterEvent(Events::Ball::OnDecelerate, EventHandler::Of<&AudioManager::OnDecelerate>(this));
  RegisterEvent(Events::Sound::PlayThrowOutSound, EventHandler::Of<&AudioManager::PlayThrowOutSound>(this));
  RegisterEvent(Events::Sound::PlaySpinSound, EventHandler::Of<&AudioManager::PlaySpinSound>(this));
  RegisterEvent(Events::Sound::OnMoneyReceive, EventHandler::Of<&AudioManager::OnMoneyReceive>(this));
  RegisterEvent(Events::Sound::AlterVolume, EventHandler::Of<&AudioManager::AlterVolume>(this));
}

void AudioManager::Start() { engine::KeepAcrossLoads(gameObject()); }

// The two sources are scene components, so a cloned manager has to look them up in the map. The
// clips are shared constant assets and need no remapping.
void AudioManager::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BgmPlayer);
  map.Remap(SoundPlayer);
}

// These handlers ignore their message, so a null one is fine.
void AudioManager::OnSprayLine(const EventMessage*) { PlayOneShot(SprayLineSound); }
void AudioManager::OnReelLine(const EventMessage*) { PlayOneShot(ReelLineSound); }
void AudioManager::OnCommonClick(const EventMessage*) { PlayOneShot(CommonClickSound); }
void AudioManager::Cheers(const EventMessage*) { PlayOneShot(CheersSound); }
void AudioManager::OnCollectCoin(const EventMessage*) { PlayOneShot(CoinSound); }
void AudioManager::OnCollide(const EventMessage*) { PlayOneShot(HitSound); }
void AudioManager::OnCollide2(const EventMessage*) { PlayOneShot(HitSound2); }
void AudioManager::OnAccelerate(const EventMessage*) { PlayOneShot(AcceSound); }
void AudioManager::OnDecelerate(const EventMessage*) { PlayOneShot(DeceSound); }
void AudioManager::PlaySpinSound(const EventMessage*) { PlayOneShot(SpinSound); }
void AudioManager::OnMoneyReceive(const EventMessage*) { PlayOneShot(MoneyReceive); }

void AudioManager::PlayThrowOutSound(const EventMessage* msg) {
  // Without a usable payload the throw counts as an ordinary one.
  const bool perfect = PayloadOr<bool>(msg, false, "Sound.PlayThrowOutSound");
  PlayOneShot(perfect ? BallPerfectThrowOutSound : BallThrowOutSound);
}

void AudioManager::AlterVolume(const EventMessage* msg) {
  // The current Volume is the fallback, so a message without a number applies the old level again.
  // Volume keeps the number as received and the clamp acts on the output: 30 gives 0.3, 150 gives
  // 1.0 and -5 gives 0.
  Volume = PayloadOr<int>(msg, Volume, "Sound.AlterVolume");
  // The sources take 0..1: 100 is full volume, 0 silences music and effects alike.
  const float volume = static_cast<float>(std::clamp(Volume, 0, 100)) / 100.0f;
  if (BgmPlayer != nullptr) BgmPlayer->SetVolume(volume);
  if (SoundPlayer != nullptr) SoundPlayer->SetVolume(volume);
}

void AudioManager::PlayOneShot(const Clip& clip) {
  if (SoundPlayer != nullptr) SoundPlayer->PlayOneShot(clip);
}
