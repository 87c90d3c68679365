#pragma once
// Puts the ball's effects together as the game scene holds them: the fire ray in a holder
// whose x scale is its width, the power storm, the fire wave (a one-shot burst that the
// effect copies at every boost) and the power mask, with their animator clips; and the
// sparks of a strike on a block (BuildHitSparks). The values come from the scene
// (Settings); docs/feel.md says why they are what they are.
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/system/Math.h"
#include "gameplay/PictureChild.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class BallEffect;
class BallHitSparks;

class BallEffectPrefab {
 public:
  struct Settings {
    // Out of line, so a temporary `Settings{}` is one call (GCC 12 at -O2 otherwise warns that
    // an inlined default might be left half made).
    Settings();

    // The ray hangs below the ball (which rises straight up while it burns): this size at
    // width 1, its top just inside the ball. At the rewards' width (0.7) it is a little wider
    // than the ball and two screens' tenths long: a burst of about a fifth of a second must
    // read at a glance. The white-hot picture is tinted warm: untinted, its pale tail mixed
    // with every background colour into a grey contrail.
    PictureChild::Picture fireRay{"Res/MapObjects/FireRay", 200.0f};
    engine::Vec2 fireRaySize{0.62f, 2.1f};
    engine::Color fireRayTint{1.0f, 0.78f, 0.36f, 1.0f};
    float fireRayTop = 0.1f;
    float fireRayFadeIn = 0.12f;
    float fireRayFadeOut = 0.22f;
    // A swirl round the ball while the ray burns ("Ball.InitSkin" scales it by 1.5). Its arms
    // must clear the ball (0.3 across) to be seen at all: 0.6 without a skin, 0.9 with one.
    PictureChild::Picture powerStorm{"Res/MapObjects/PowerStorm", 200.0f};
    float powerStormSize = 0.6f;
    float powerStormTurnSeconds = 0.8f;
    // The glow of a boost.
    PictureChild::Picture powerMask{"Res/MapObjects/PowerMask", 200.0f};
    float powerMaskSize = 0.62f;
    float powerMaskAlpha = 0.9f;
    float powerMaskShowSeconds = 0.18f;
    float powerMaskHideSeconds = 0.25f;
    // The ring of sparks a boost throws out, each a glint with four long rays: soft dots
    // read as a yellow blob where they start together, then as a scatter of crumbs.
    engine::ParticleSettings fireWave = DefaultFireWave();
    std::string fireWaveSpark = "Res/Effects/HitSpark";
    int fireWaveParticles = 24;
    // A strike on a block: a white glint at the contact point and a spray of small sparks
    // thrown off the block, a fifth of a second in all, so that a knock reads at once and is
    // gone before the next swing. Pools for a few strikes at once.
    engine::ParticleSettings hitSparks = DefaultHitSparks();
    std::string hitSparkSprite = "Res/Effects/HitStreak";
    int hitSparksPerStrike = 14;
    int hitSparkPool = 56;
    engine::ParticleSettings hitFlash = DefaultHitFlash();
    std::string hitFlashSprite = "Res/Effects/HitSpark";
    int hitFlashPool = 4;
    // Gentler touches (a ball resting or rolling on a block) and quick repeats show nothing.
    float hitMinStrikeSpeed = 1.5f;
    float hitCooldownSeconds = 0.1f;
    // Sorting: the ray and the storm behind the ball (and its trail), the rest in front.
    std::string backLayer = "Ball";
    int backOrder = -3;
    std::string frontLayer = "Effect";

    static engine::ParticleSettings DefaultFireWave();
    static engine::ParticleSettings DefaultHitSparks();
    static engine::ParticleSettings DefaultHitFlash();
  };

  static BallEffect& Build(const Settings& settings, engine::Transform* parent = nullptr);
  // The strike sparks: their emitters under `parent` and the component on the ball's object
  // that fires them.
  static BallHitSparks& BuildHitSparks(engine::GameObject& ball, const Settings& settings,
                                       engine::Transform* parent = nullptr);

 private:
  static engine::Animator& AddFireRay(engine::GameObject& effect, const Settings& settings);
  static engine::GameObject& AddPowerStorm(engine::GameObject& effect, const Settings& settings);
  static engine::ParticleSystem& AddFireWave(engine::GameObject& effect, const Settings& settings);
  static engine::GameObject& AddPowerMask(engine::GameObject& effect, const Settings& settings);
};
