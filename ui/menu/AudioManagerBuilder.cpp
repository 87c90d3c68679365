/*
 * Puts the music source, the AudioManager and the effects source on one game object, then hands
 * the manager its sources and clips.
 */
#include "ui/menu/AudioManagerBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "ui/menu/AudioManager.h"

AudioManager& AudioManagerBuilder::Build() {
  // The name is appended to the folder, so "HitSound" loads "Sounds/HitSound".
  const auto clip = [](const char* name) { return engine::AudioClip::Load(std::string("Sounds/") + name); };
  auto& object = engine::GameObject::Create("AudioManager");
  auto& music = object.AddComponent<engine::AudioSource>();
  music.SetClip(clip("BgmLoop"));
  music.SetLoop(true);
  music.SetPlayOnAwake(true);
  auto& audio = object.AddComponent<AudioManager>();
  audio.BgmPlayer = &music;
  // Effects get a second source so that they stay apart from the looping music. It is given no
  // clip here, because PlayOneShot passes one with each call.
  audio.SoundPlayer = &object.AddComponent<engine::AudioSource>();
  audio.SprayLineSound = clip("SprayLineSound");
  audio.ReelLineSound = clip("ReelLineSound");
  audio.CommonClickSound = clip("CommonClickSound");
  audio.CheersSound = clip("CheersSound");
  audio.CoinSound = clip("CoinSound");
  audio.HitSound = clip("HitSound");
  audio.HitSound2 = clip("HitSound2");
  audio.AcceSound = clip("AcceSound");
  audio.DeceSound = clip("DeceSound");
  audio.BallThrowOutSound = clip("BallThrowOutSound");
  audio.BallPerfectThrowOutSound = clip("BallPerfectThrowOutSound");
  audio.SpinSound = clip("SpinSound");
  audio.MoneyReceive = clip("MoneyReceive");
  audio.BossBreakSound = clip("BossBreakSound");
  return audio;
}
