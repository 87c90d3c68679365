#include "scenes/game/FeedbackBuilder.h"

#include <string>

#include "data/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "level/FeedbackEffects.h"
#include "scenes/game/UiWidgets.h"

using engine::GameObject;
using engine::ParticleSettings;

namespace {

// Shot only when told to (Emit), left in the world where it was shot.
ParticleSettings Shot() {
  ParticleSettings s;
  s.looping = false;
  s.playOnAwake = false;
  s.rate = 0.0f;
  s.space = engine::ParticleSpace::World;
  return s;
}

// A pool: drawn with `sprite` (or as soft dots without one), never more than `pool` at once.
engine::ParticleSystem& Pool(const char* name, const ParticleSettings& settings, int pool, const char* sprite,
                             std::string_view layer, engine::Transform* parent = nullptr) {
  GameObject& object = GameObject::Create(name, parent);
  if (sprite != nullptr) object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(sprite)).SetEnabled(false);
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.settings() = settings;
  system.settings().shape = sprite != nullptr ? engine::ParticleShape::Sprite : engine::ParticleShape::Circle;
  system.SetMaxParticles(pool);
  system.SetSortingLayerName(std::string(layer));
  return system;
}

// Gold glints thrown every way off a coin, quickly gone.
ParticleSettings CoinSparkles() {
  ParticleSettings s = Shot();
  s.lifetime = {0.25f, 0.45f};
  s.speed = {1.2f, 2.8f};
  s.spread = 360.0f;
  s.gravity = {0.0f, -2.5f};
  s.startSize = 0.2f;
  s.endSize = 0.05f;
  s.startColor = engine::Color::Hex(0xFFF3B0);
  s.endColor = engine::Color::Hex(0xFFB52E, 0.0f);
  s.rotation = {0.0f, 90.0f};
  s.spin = {-360.0f, 360.0f};
  return s;
}

// White specks off a hooked node: a pop, a tenth of a second and a half.
ParticleSettings HookPop() {
  ParticleSettings s = Shot();
  s.lifetime = {0.12f, 0.2f};
  s.speed = {2.0f, 3.0f};
  s.spread = 360.0f;
  s.startSize = 0.09f;
  s.endSize = 0.03f;
  s.startColor = engine::Color::Hex(0xFFFFFF);
  s.endColor = engine::Color::Hex(0xFFFFFF, 0.0f);
  s.softness = 0.2f;
  return s;
}

// Fire streaks poured down behind the rising ball while the perfect's ray burns.
ParticleSettings PerfectSparks() {
  ParticleSettings s = Shot();
  s.looping = true;
  s.duration = 1.0f;
  s.rate = 70.0f;
  s.lifetime = {0.25f, 0.45f};
  s.speed = {1.5f, 3.5f};
  s.direction = -90.0f;
  s.spread = 50.0f;
  s.alignToVelocity = true;
  s.startSize = 0.34f;
  s.endSize = 0.1f;
  s.startColor = engine::Color::Hex(0xFFF1B0);
  s.endColor = engine::Color::Hex(0xFF6A1C, 0.8f);
  return s;
}

// Confetti thrown up from across the whole view, over the win panel.
ParticleSettings WinBurst() {
  ParticleSettings s = Shot();
  s.lifetime = {1.4f, 2.4f};
  s.speed = {5.0f, 9.5f};
  s.direction = 90.0f;
  s.spread = 70.0f;
  s.gravity = {0.0f, -8.0f};
  s.startSize = 0.17f;
  s.endSize = 0.11f;
  s.startColor = engine::Color::Hex(0xFFD23F);
  s.endColor = engine::Color::Hex(0x6FD6FF, 0.0f);
  s.rotation = {0.0f, 360.0f};
  s.spin = {-540.0f, 540.0f};
  return s;
}

// Drops thrown up from the bottom edge where the ball went out; they keep to the view while
// the camera glides back down.
ParticleSettings FallSplash() {
  ParticleSettings s = Shot();
  s.space = engine::ParticleSpace::Local;
  s.lifetime = {0.45f, 0.75f};
  s.speed = {4.0f, 8.0f};
  s.direction = 90.0f;
  s.spread = 55.0f;
  s.gravity = {0.0f, -12.0f};
  s.startSize = 0.18f;
  s.endSize = 0.05f;
  s.startColor = engine::Color::Hex(0xFFFFFF, 0.95f);
  s.endColor = engine::Color::Hex(0xFF6B6B, 0.0f);
  s.softness = 0.25f;
  return s;
}

engine::TextMesh& PlusOne(int index) {
  GameObject& object = GameObject::Create("PlusOne" + std::to_string(index));
  auto& text = object.AddComponent<engine::TextMesh>();
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetCharacterSize(0.36f);
  text.SetAnchor(engine::TextAnchor::MiddleCenter);
  text.SetAlignment(engine::TextAlignment::Center);
  text.SetColor(engine::Color::Hex(0xFFE066));
  text.SetOutline(0.05f, engine::Color::Hex(0x3A2A10, 0.8f));
  text.SetSortingLayerName("Text");
  text.SetText("+1");
  object.SetActive(false);
  return text;
}

}  // namespace

FeedbackEffects& FeedbackBuilder::Build(GameObject& canvas, engine::Camera& camera) {
  auto& effects = GameObject::Create("FeedbackEffects").AddComponent<FeedbackEffects>();
  effects.CoinSparkles = &Pool("CoinSparkles", CoinSparkles(), 60, "Res/Effects/Spark", "Effect");
  effects.HookPop = &Pool("HookPop", HookPop(), 40, nullptr, "Effect");
  effects.PerfectSparks = &Pool("PerfectSparks", PerfectSparks(), 120, "Res/Effects/HitStreak", "Effect");
  effects.WinBurst = &Pool("WinBurst", WinBurst(), FeedbackEffects::kWinColumns * FeedbackEffects::kWinPerColumn + 10,
                           "Res/Destination/ConfettiPiece", engine::SortingLayers::kOverInterface);
  effects.FallSplash = &Pool("FallSplash", FallSplash(), 40, nullptr, "Effect", &camera.transform());
  for (int i = 0; i < FeedbackEffects::kPlusOnes; ++i) {
    effects.PlusOnes[static_cast<std::size_t>(i)] = &PlusOne(i);
  }
  GameObject& flash = UiWidgets::Fill(canvas, "ScreenFlash");
  auto& image = flash.AddComponent<engine::ui::Image>(engine::Color::Clear());
  image.SetRaycastTarget(false);
  flash.SetActive(false);
  effects.ScreenFlash = &image;
  effects.ReducedMotion = GameDataManager::Instance().GetBoolValue(GameDataManager::DataKey::IsReducedMotionOn);
  return effects;
}
