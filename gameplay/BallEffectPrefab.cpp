#include "gameplay/BallEffectPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/BallEffect.h"
#include "gameplay/BallHitSparks.h"

using engine::AnimationClip;
using engine::GameObject;
using engine::Vec2;

namespace {

// Invisible until its first clip fades it in.
void StartClear(engine::SpriteRenderer& renderer) {
  engine::Color c = renderer.color();
  c.a = 0.0f;
  renderer.SetColor(c);
}

// A burst that plays only when told to, drawn with the sprite, left in the world.
engine::ParticleSettings OneShot() {
  engine::ParticleSettings shot;
  shot.looping = false;
  shot.playOnAwake = false;
  shot.rate = 0.0f;
  shot.shape = engine::ParticleShape::Sprite;
  shot.space = engine::ParticleSpace::World;
  return shot;
}

}  // namespace

BallEffectPrefab::Settings::Settings() = default;

engine::ParticleSettings BallEffectPrefab::Settings::DefaultFireWave() {
  engine::ParticleSettings wave = OneShot();
  wave.duration = 0.6f;
  wave.burst = 24;
  wave.lifetime = {0.32f, 0.45f};
  // Nearly one speed for all: the sparks spread as a ring, about 1.3 units across when they
  // fade, and leave the ball's start point within two frames.
  wave.speed = {3.4f, 4.0f};
  wave.direction = 90.0f;
  wave.spread = 360.0f;
  wave.startSize = 0.5f;
  wave.endSize = 0.16f;
  // Light yellow first: it has to stand out on the berry and plum backgrounds as well.
  wave.startColor = engine::Color::Hex(0xFFF0A0);
  wave.endColor = engine::Color::Hex(0xFF7A3D, 0.0f);
  wave.rotation = {0.0f, 90.0f};
  wave.spin = {-240.0f, 240.0f};
  wave.stopAction = engine::ParticleStopAction::Destroy;
  return wave;
}

engine::ParticleSettings BallEffectPrefab::Settings::DefaultHitSparks() {
  engine::ParticleSettings sparks = OneShot();  // shot by each strike
  sparks.burst = 0;
  sparks.lifetime = {0.18f, 0.32f};
  sparks.speed = {3.0f, 6.0f};
  // Along the contact's normal (set per strike), fanned wide: off the face of the block.
  sparks.spread = 150.0f;
  sparks.gravity = {0.0f, -8.0f};
  // Streaks drawn along their flight, shortening as they cool: dots read as dust or crumbs.
  sparks.alignToVelocity = true;
  sparks.startSize = 0.28f;
  sparks.endSize = 0.1f;
  // White-hot, cooling to the primary orange; still mostly opaque when they go, since a
  // half-clear orange over the blue and purple backgrounds turns beige.
  sparks.startColor = engine::Color::Hex(0xFFFBE0);
  sparks.endColor = engine::Color::Hex(0xFF9F1C, 0.85f);
  return sparks;
}

engine::ParticleSettings BallEffectPrefab::Settings::DefaultHitFlash() {
  engine::ParticleSettings flash = OneShot();
  flash.burst = 0;
  flash.lifetime = {0.14f, 0.14f};
  flash.speed = {0.0f, 0.0f};
  flash.startSize = 0.62f;
  flash.endSize = 0.3f;
  flash.startColor = engine::Color::Hex(0xFFFFFF);
  flash.endColor = engine::Color::Hex(0xFFE08A, 0.0f);
  flash.rotation = {0.0f, 90.0f};
  return flash;
}

BallEffect& BallEffectPrefab::Build(const Settings& settings, engine::Transform* parent) {
  GameObject& object = GameObject::Create("BallEffect", parent);
  auto& effect = object.AddComponent<BallEffect>();
  effect.FireRayAnic = &AddFireRay(object, settings);
  effect.PowerStorm = &AddPowerStorm(object, settings);
  effect.FireWave = &AddFireWave(object, settings);
  effect.PowerMask = &AddPowerMask(object, settings);
  return effect;
}

engine::Animator& BallEffectPrefab::AddFireRay(GameObject& effect, const Settings& settings) {
  GameObject& holder = GameObject::Create("FireRayHolder", &effect.transform());
  GameObject& ray = GameObject::Create("FireRay", &holder.transform());
  engine::SpriteRenderer& flame = PictureChild::AddFitted(ray, "Flame", settings.fireRay, settings.fireRaySize,
                                                          settings.backLayer, settings.backOrder);
  flame.transform().SetLocalPosition({0.0f, settings.fireRayTop - settings.fireRaySize.y / 2.0f});
  flame.SetColor(settings.fireRayTint);
  StartClear(flame);
  auto& animator = ray.AddComponent<engine::Animator>();
  const float in = settings.fireRayFadeIn;
  const float out = settings.fireRayFadeOut;
  // The ray shoots out of the ball, overshoots a little and settles.
  animator.AddClip("StartFire", AnimationClip("StartFire")
                                    .Scale({{0, {1.0f, 0.3f}}, {in, {1.0f, 1.08f}}, {in * 1.6f, {1.0f, 1.0f}}})
                                    .Alpha({{0, 0.0f}, {in, 1.0f}}, "Flame"));
  animator.AddClip("StopFire", AnimationClip("StopFire")
                                   .Scale({{0, {1.0f, 1.0f}}, {out, {0.6f, 0.5f}}})
                                   .Alpha({{0, 1.0f}, {out, 0.0f}}, "Flame"));
  return animator;
}

GameObject& BallEffectPrefab::AddPowerStorm(GameObject& effect, const Settings& settings) {
  GameObject& storm = GameObject::Create("PowerStorm", &effect.transform());
  const float size = settings.powerStormSize;
  PictureChild::AddFitted(storm, "Swirl", settings.powerStorm, {size, size}, settings.backLayer,
                          settings.backOrder + 1);
  auto& animator = storm.AddComponent<engine::Animator>();
  animator.AddClip(
      "Spin", AnimationClip("Spin").Rotation({{0, 0.0f}, {settings.powerStormTurnSeconds, -360.0f}}, "Swirl").Loop());
  animator.SetDefaultTrigger("Spin");
  storm.SetActive(false);
  return storm;
}

engine::ParticleSystem& BallEffectPrefab::AddFireWave(GameObject& effect, const Settings& settings) {
  GameObject& object = GameObject::Create("FireWave", &effect.transform());
  // Only the particles show the glint: the renderer lends them its picture.
  object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(settings.fireWaveSpark)).SetEnabled(false);
  auto& wave = object.AddComponent<engine::ParticleSystem>();
  wave.settings() = settings.fireWave;
  wave.SetMaxParticles(settings.fireWaveParticles);
  wave.SetSortingLayerName(settings.frontLayer);
  return wave;
}

GameObject& BallEffectPrefab::AddPowerMask(GameObject& effect, const Settings& settings) {
  GameObject& mask = GameObject::Create("PowerMask", &effect.transform());
  const float size = settings.powerMaskSize;
  StartClear(PictureChild::AddFitted(mask, "Glow", settings.powerMask, {size, size}, settings.frontLayer, 0));
  auto& animator = mask.AddComponent<engine::Animator>();
  const float a = settings.powerMaskAlpha;
  const float show = settings.powerMaskShowSeconds;
  const float hide = settings.powerMaskHideSeconds;
  animator.AddClip("Show", AnimationClip("Show")
                               .Scale({{0, {0.6f, 0.6f}}, {show, {1.12f, 1.12f}}, {show * 1.5f, {1.0f, 1.0f}}})
                               .Alpha({{0, 0.0f}, {show, a}}, "Glow"));
  animator.AddClip(
      "Hide",
      AnimationClip("Hide").Scale({{0, {1.0f, 1.0f}}, {hide, {1.35f, 1.35f}}}).Alpha({{0, a}, {hide, 0.0f}}, "Glow"));
  return mask;
}

BallHitSparks& BallEffectPrefab::BuildHitSparks(GameObject& ball, const Settings& settings, engine::Transform* parent) {
  // Roots of their own: the sparks stay where they were shot, whatever the ball does next.
  GameObject& sparksObject = GameObject::Create("HitSparks", parent);
  sparksObject.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(settings.hitSparkSprite)).SetEnabled(false);
  auto& sparks = sparksObject.AddComponent<engine::ParticleSystem>();
  sparks.settings() = settings.hitSparks;
  sparks.SetMaxParticles(settings.hitSparkPool);
  sparks.SetSortingLayerName(settings.frontLayer);

  GameObject& flashObject = GameObject::Create("HitFlash", parent);
  // Only the particles show the glint: the renderer lends them its picture.
  flashObject.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(settings.hitFlashSprite)).SetEnabled(false);
  auto& flash = flashObject.AddComponent<engine::ParticleSystem>();
  flash.settings() = settings.hitFlash;
  flash.SetMaxParticles(settings.hitFlashPool);
  flash.SetSortingLayerName(settings.frontLayer);

  auto& hits = ball.AddComponent<BallHitSparks>();
  hits.Sparks = &sparks;
  hits.Flash = &flash;
  hits.SparksPerStrike = settings.hitSparksPerStrike;
  hits.MinStrikeSpeed = settings.hitMinStrikeSpeed;
  hits.CooldownSeconds = settings.hitCooldownSeconds;
  return hits;
}
