#pragma once
// Sparks, bursts and confetti: particles shot from the object in a cone, pulled by gravity,
// growing or shrinking and changing colour over their life, drawn as soft circles (quads of a
// soft-disc picture) or as the sprite of the object's SpriteRenderer (disable that renderer
// to show only the particles), turned by their own spin or along their flight, all in one
// batch.
//
// A play runs `duration` seconds: `burst` particles at its start and `rate` a second during
// it; a looping system starts over (with a new burst) at the end. Emit(n) shoots n at once,
// playing or not. Stop ends emission and lets the live particles finish; Clear removes them.
// With playOnAwake (the default) the system plays whenever it is enabled, so a confetti
// object starts when it is activated. When a play is over and the last particle has died,
// the stop action may disable or destroy the object (a copied one-shot effect cleans up
// after itself).
//
// World simulation leaves particles where they were shot as the object moves on; local
// simulation carries them with it. The pool holds maxParticles and never grows: what does
// not fit is not shot. Random draws come from a generator of the system's own, seeded from
// engine::Random::Default() when it wakes (so --seed repeats a run) or from SetRandomSeed,
// which also makes every Play repeat the same particles.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"
#include "engine/system/Random.h"

namespace engine {

enum class ParticleShape { Circle, Sprite };
enum class ParticleSpace { World, Local };
enum class ParticleStopAction { None, Disable, Destroy };

// A value drawn evenly between min and max for each particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

struct ParticleSettings {
  float duration = 1.0f;
  bool looping = true;
  bool playOnAwake = true;
  int burst = 0;
  float rate = 10.0f;
  FloatRange lifetime{1.0f, 1.0f};
  FloatRange speed{2.0f, 2.0f};
  // Degrees, counter-clockwise from the object's +x axis, turned with it; the cone is
  // `spread` degrees wide around it (360: every way).
  float direction = 90.0f;
  float spread = 30.0f;
  // World units a second squared, in the simulation space.
  Vec2 gravity{0.0f, 0.0f};
  // Diameters (circles) or widths (sprites) in world units, at birth and at death.
  float startSize = 0.1f;
  float endSize = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  // Sprite particles: starting turn and spin, in degrees and degrees a second.
  FloatRange rotation{0.0f, 0.0f};
  FloatRange spin{0.0f, 0.0f};
  // Sprite particles: drawn with the sprite's +x along their flight instead of by rotation
  // and spin, so an elongated picture makes streaks (sparks, rain).
  bool alignToVelocity = false;
  // Circles: the part of the radius over which they fade to nothing (0: a hard disc with the
  // usual soft pixel, 1: a glow from the centre).
  float softness = 0.3f;
  ParticleShape shape = ParticleShape::Circle;
  ParticleSpace space = ParticleSpace::World;
  ParticleStopAction stopAction = ParticleStopAction::None;
  bool useUnscaledTime = false;
};

class ParticleSystem : public Cloneable<ParticleSystem, Renderable> {
 public:
  static constexpr int kDefaultMaxParticles = 200;

  ParticleSystem();
  // The settings and pool size; no particles, not playing.
  ParticleSystem(const ParticleSystem& other);

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  int maxParticles() const { return maxParticles_; }
  // At least 1 (logged otherwise); live particles beyond the new size are dropped.
  void SetMaxParticles(int count);
  void SetRandomSeed(std::uint32_t seed);

  void Play();
  void Stop();
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // In world units; 0 .. particleCount - 1 (the order changes as particles die).
  Vec2 ParticlePosition(int index) const;

  // Advances by `seconds` (what Update does with the frame's time; tests and warm-ups call it).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  void Render(Draw& draw) override;

 protected:
  void OnRenderableEnable() override;
  void OnRenderableDisable() override;

 private:
  struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float age;
    float lifetime;
    float rotation;
    float spin;
  };
  void EmitOne();
  void Age(float seconds);
  void RunEmission(float seconds);
  void FinishIfDone();
  Vec2 ToWorld(Vec2 position) const;
  // The turn a sprite particle is drawn at, in world degrees.
  float DrawnDegrees(const Particle& particle) const;
  float Pick(FloatRange range) { return random_.Range(std::min(range.min, range.max), std::max(range.min, range.max)); }
  void RenderCircles(Draw& draw);
  void RenderSprites(Draw& draw);
  void AddQuad(Vec2 centre, Vec2 across, Vec2 down, SDL_Color color, Vec2 uv0, Vec2 uv1);
  void ReserveBuffers();

  ParticleSettings settings_;
  int maxParticles_ = kDefaultMaxParticles;
  std::vector<Particle> particles_;
  Random random_{0u};
  bool fixedSeed_ = false;
  std::uint32_t seed_ = 0;
  bool playing_ = false;
  bool awaitingFinish_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
