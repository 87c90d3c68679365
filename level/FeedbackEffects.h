#pragma once
// The answers a level gives to what happens in it, beyond the rules' own effects: a coin
// picked up sparkles and shows a "+1" where it was; a hooked node pops (a ring of white
// specks thrown off it, over its own hook flash); a perfect release
// flashes the screen, kicks the camera briefly and streams fire sparks while its ray burns;
// a win bursts confetti across the whole view; a fall tints the screen red and splashes at
// the bottom edge before the restart. With the player's reduced-motion setting there is no
// camera kick and no flash (the fall's tint then fades slowly instead of flashing).
//
// Everything comes from pools made with the scene: particle systems that are moved and
// emitted from, a fixed set of "+1" texts, one flash image; nothing is made while a level is
// played. It works only through bus events: "Ball.RegisterBall", "Effects.CoinPicked" (where
// the coin was), "Ball.OnConnectNode", "BallEffect.StartFireRay", "BallEffect.StopFireRay",
// "Game.Win", "Game.ContinueDirectly", "Game.ResetCamera" and "Game.Fail".
#include <array>

#include "core/EventMessage.h"
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class Camera;
class CloneMap;
class ParticleSystem;
class TextMesh;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui
class Ball;

class FeedbackEffects : public engine::Cloneable<FeedbackEffects, MessageSystemBehaviour> {
 public:
  static constexpr int kPlusOnes = 6;

  // The timings, in real seconds; the kick's depth in world units.
  static constexpr float kPlusOneSeconds = 0.6f;
  static constexpr float kPlusOneRise = 0.55f;
  static constexpr float kKickSeconds = 0.12f;
  static constexpr float kKickDepth = 0.09f;
  static constexpr int kCoinSparkles = 10;
  static constexpr int kHookPop = 10;
  static constexpr int kPerfectBurst = 22;
  static constexpr int kWinColumns = 7;
  static constexpr int kWinPerColumn = 18;
  static constexpr int kFallSplash = 26;

  struct Flash {
    engine::Color colour;
    float alpha;    // at its start
    float seconds;  // to nothing
  };
  static constexpr Flash kPerfectFlash{{1.0f, 1.0f, 1.0f, 1.0f}, 0.38f, 0.18f};
  static constexpr Flash kWinFlash{{1.0f, 0.86f, 0.4f, 1.0f}, 0.32f, 0.4f};
  static constexpr Flash kFallFlash{{0.9f, 0.16f, 0.2f, 1.0f}, 0.28f, 0.5f};
  // The fall's tint without motion: fainter and slower, a cue rather than a flash.
  static constexpr Flash kFallTint{{0.9f, 0.16f, 0.2f, 1.0f}, 0.2f, 0.9f};

  // Set in the scene.
  engine::ParticleSystem* CoinSparkles = nullptr;
  engine::ParticleSystem* HookPop = nullptr;
  std::array<engine::TextMesh*, kPlusOnes> PlusOnes{};  // inactive until used
  engine::ParticleSystem* PerfectSparks = nullptr;      // follows the ball while the ray burns
  engine::ParticleSystem* WinBurst = nullptr;
  engine::ParticleSystem* FallSplash = nullptr;
  engine::ui::Image* ScreenFlash = nullptr;  // full screen, takes no touch; inactive until used
  // From the player's settings when the scene starts.
  bool ReducedMotion = false;

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Bus handlers.
  void RegisterBall(Ball* ball);
  void OnCoinPicked(engine::Vec2 at);
  void OnConnectNode();
  void OnPerfect();
  void OnPerfectEnd();
  void OnWin();
  void OnFall();
  void OnFail(const PayloadTable& failure);

  // For tests: what is running.
  float flashAlpha() const;
  bool kicking() const { return kickLeft_ > 0.0f; }
  int plusOnesShown() const;

 private:
  struct Rising {
    engine::Vec2 from;
    float age = -1.0f;  // below 0: free
  };
  void StartFlash(const Flash& flash);
  void StepFlash(float dt);
  void StepKick(float dt);
  void StepPlusOnes(float dt);
  void StepPerfectSparks();

  Ball* ball_ = nullptr;
  std::array<Rising, kPlusOnes> rising_{};
  int nextPlusOne_ = 0;
  Flash flash_{};
  float flashLeft_ = 0.0f;
  float kickLeft_ = 0.0f;
  bool sparking_ = false;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&FeedbackEffects::CoinSparkles, &FeedbackEffects::HookPop, &FeedbackEffects::PlusOnes,
                         &FeedbackEffects::PerfectSparks, &FeedbackEffects::WinBurst, &FeedbackEffects::FallSplash,
                         &FeedbackEffects::ScreenFlash, &FeedbackEffects::ball_);
};
