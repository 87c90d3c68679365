#pragma once
// Plays every sound of the game: one fixed clip per bus event, each as a one-shot on
// SoundPlayer, and the music on BgmPlayer. Both follow "Sound.AlterVolume" (a percentage).
// It decides nothing about when a sound is due; the publishers do. It lives for the whole
// run, so the boot scene holds it; it never checks for a second copy.
#include <memory>

#include "core/MessageSystemBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

class AudioManager : public engine::Cloneable<AudioManager, MessageSystemBehaviour> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  engine::AudioSource* BgmPlayer = nullptr;
  engine::AudioSource* SoundPlayer = nullptr;

  Clip SprayLineSound;
  Clip ReelLineSound;
  Clip CommonClickSound;
  Clip CheersSound;
  Clip CoinSound;
  Clip HitSound;
  Clip HitSound2;
  Clip AcceSound;
  Clip DeceSound;
  Clip BallThrowOutSound;
  Clip BallPerfectThrowOutSound;
  Clip SpinSound;
  Clip MoneyReceive;
  Clip BossBreakSound;

  // The last volume received, in percent; the sources start at full volume.
  int Volume = 100;

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void OnSprayLine();
  void OnReelLine();
  void OnCommonClick();
  void Cheers();
  void OnCollectCoin();
  void OnCollide();
  void OnCollide2();
  void OnAccelerate();
  void OnDecelerate();
  void PlayThrowOutSound(bool perfect);
  void PlaySpinSound();
  void OnMoneyReceive();
  void OnBossBreak();
  void AlterVolume(int volume);

 private:
  void PlayOneShot(const Clip& clip);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&AudioManager::BgmPlayer, &AudioManager::SoundPlayer);
};
