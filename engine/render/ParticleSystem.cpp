/*
 * Simulates a fixed-size pool of particles and draws the live ones as textured quads in one batch.
 * Each Simulate step ages and moves what is alive, then emits, then checks whether the effect is
 * over, so new particles start with age 0 and first move on the following step. Positions and
 * velocities stay in the simulation space until drawing, where ToWorld and the screen mapping
 * place them. The playing flag controls timed emission, while a second flag remembers that a stop
 * action is still owed.
 */
#include "engine/render/ParticleSystem.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/Draw.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

// Circles are quads of a soft-disc picture: four corners a particle, whatever its size,
// where a fan of triangles would cost the software renderer a blend pass for each.
constexpr int kDiscPixels = 64;
// Softness is rounded to eighths, so at most nine disc pictures are ever made.
constexpr int kDiscSoftnessSteps = 8;
constexpr std::size_t kVerticesEach = 4;
constexpr std::size_t kIndicesEach = 6;

// A white disc whose alpha falls from 1 to 0 over the outer `softness` of its radius (at
// least a texel, so a hard disc still has a smooth rim).
std::shared_ptr<const Image> MakeDisc(float softness) {
  auto image = std::make_shared<Image>();
  image->width = image->height = kDiscPixels;
  image->path = "particle disc";
  image->rgba.resize(static_cast<std::size_t>(kDiscPixels) * kDiscPixels * 4);
  const float half = static_cast<float>(kDiscPixels) * 0.5f;
  // The floor is 2 / 64 of the radius, which is one texel of the 32 from centre to edge, and it
  // keeps the division below away from zero.
  const float fade = std::max(softness, 2.0f / static_cast<float>(kDiscPixels));
  for (int y = 0; y < kDiscPixels; ++y) {
    for (int x = 0; x < kDiscPixels; ++x) {
      const Vec2 offset{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
      // With a fade of 0.25, a texel 28 from the centre gives (1 - 28 / 32) / 0.25 = 0.5. The
      // clamp makes the inner part solid and the corners clear.
      const float alpha = std::clamp((1.0f - offset.Length() / half) / fade, 0.0f, 1.0f);
      const std::size_t at = (static_cast<std::size_t>(y) * kDiscPixels + static_cast<std::size_t>(x)) * 4;
      image->rgba[at] = image->rgba[at + 1] = image->rgba[at + 2] = 255;
      image->rgba[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return image;
}

// One picture per step of softness, made on first use and kept for the run.
const std::shared_ptr<const Image>& Disc(float softness) {
  static auto* discs = new std::array<std::shared_ptr<const Image>, kDiscSoftnessSteps + 1>();
  // A softness of 0.3 becomes 2.4, rounds to step 2 and uses the picture made for 0.25.
  const auto step = static_cast<std::size_t>(std::lround(std::clamp(softness, 0.0f, 1.0f) * kDiscSoftnessSteps));
  auto& disc = (*discs)[step];
  if (!disc) disc = MakeDisc(static_cast<float>(step) / kDiscSoftnessSteps);
  return disc;
}

SDL_Vertex Vertex(Vec2 at, SDL_Color color, Vec2 uv = {}) {
  return SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{uv.x, uv.y}};
}

// EmitOne keeps lifetimes at 0.001 or more, so this never divides by zero.
float Fraction(float age, float lifetime) { return std::clamp(age / lifetime, 0.0f, 1.0f); }

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

ParticleSystem::ParticleSystem() { ReserveBuffers(); }

// Live particles, playing state and timers are left at their defaults. The generator's state is
// copied, so an unseeded copy continues the same sequence until Awake reseeds it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem, Renderable>(other),
      settings_(other.settings_),
      maxParticles_(other.maxParticles_),
      random_(other.random_),
      fixedSeed_(other.fixedSeed_),
      seed_(other.seed_) {
  ReserveBuffers();
}

// Sized for a full pool, so neither shooting nor drawing has to grow a buffer during play.
void ParticleSystem::ReserveBuffers() {
  const auto count = static_cast<std::size_t>(maxParticles_);
  particles_.reserve(count);
  vertices_.reserve(count * kVerticesEach);
  indices_.reserve(count * kIndicesEach);
}

void ParticleSystem::SetMaxParticles(int count) {
  if (count < 1) {
    log::Warn("particles on '" + gameObject().Path() + "': max count " + std::to_string(count) + " refused");
    return;
  }
  maxParticles_ = count;
  if (particles_.size() > static_cast<std::size_t>(count)) particles_.resize(static_cast<std::size_t>(count));
  // Shrinking keeps the larger buffers; growing makes them once, here, not during play.
  ReserveBuffers();
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
  fixedSeed_ = true;
  seed_ = seed;
  random_.Seed(seed);
}

void ParticleSystem::Awake() {
  // A seed set by hand is kept, and in that case nothing is drawn from the shared generator,
  // leaving its sequence unchanged for others.
  if (!fixedSeed_) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    random_.Seed(static_cast<std::uint32_t>(Random::Default().Range(lowest, highest)));
  }
}

void ParticleSystem::OnRenderableEnable() {
  if (settings_.playOnAwake) Play();
}

// An inactive effect shows nothing; when it comes back it starts over.
void ParticleSystem::OnRenderableDisable() {
  playing_ = false;
  // Dropping the owed finish keeps a disabled effect from running its stop action later without
  // having played again.
  awaitingFinish_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  // A call during play changes nothing. After Stop it starts a new cycle, with particles still
  // alive from the last one left in place.
  if (playing_) return;
  // Reseeding has to come before the burst, which already draws from the generator.
  if (fixedSeed_) random_.Seed(seed_);
  playing_ = true;
  awaitingFinish_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  Emit(settings_.burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles_); ++i) EmitOne();
  // Particles shot by hand also lead to the stop action once they die, even if Play was never
  // called. A zero or negative count shoots nothing and leaves the flag alone.
  if (count > 0) awaitingFinish_ = true;
}

void ParticleSystem::EmitOne() {
  // The draw is centred on zero: with direction 90 and spread 30, a draw of 0 gives 75 degrees and
  // a draw of 1 gives 105.
  const float angle = (settings_.direction + (random_.Value() - 0.5f) * settings_.spread) * kDegToRad;
  Vec2 direction{std::cos(angle), std::sin(angle)};
  Vec2 origin;
  // World particles take the object's place and turn at birth. Local ones start at the origin,
  // unturned, and get the transform each time they are drawn.
  if (settings_.space == ParticleSpace::World) {
    origin = transform().position();
    direction = transform().TransformDirection(direction);
  }
  const float speed = Pick(settings_.speed);
  const float lifetime = std::max(Pick(settings_.lifetime), 1e-3f);
  // Braces evaluate left to right, so draws come in a fixed order: angle, speed, lifetime,
  // rotation, spin. Changing it changes what a given seed produces.
  particles_.push_back({origin, direction * speed, 0.0f, lifetime, Pick(settings_.rotation), Pick(settings_.spin)});
}

Vec2 ParticleSystem::ToWorld(Vec2 position) const {
  return settings_.space == ParticleSpace::Local ? transform().TransformPoint(position) : position;
}

float ParticleSystem::DrawnDegrees(const Particle& particle) const {
  if (!settings_.alignToVelocity) return particle.rotation;
  const Vec2 flight =
      settings_.space == ParticleSpace::Local ? transform().TransformDirection(particle.velocity) : particle.velocity;
  // A particle at rest keeps its own turn.
  if (flight.x == 0.0f && flight.y == 0.0f) return particle.rotation;
  return std::atan2(flight.y, flight.x) * kRadToDeg;
}

Vec2 ParticleSystem::ParticlePosition(int index) const {
  if (index < 0 || index >= particleCount()) return {};
  return ToWorld(particles_[static_cast<std::size_t>(index)].position);
}

void ParticleSystem::Update() { Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Written as a negated comparison so that NaN is refused together with negative times; zero
  // passes.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return;
  Age(seconds);
  RunEmission(seconds);
  FinishIfDone();
}

// Dead particles are replaced by the last one: no gaps, no moves of the rest.
void ParticleSystem::Age(float seconds) {
  const Vec2 pull = settings_.gravity * seconds;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The index does not advance, so the particle moved into this slot is aged in the same step
      // and not skipped.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity changes before position, so gravity acts within the same step: from rest, a pull of
    // -10 over 0.1 s gives a velocity of -1 and a move of -0.1.
    p.velocity += pull;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
    ++i;
  }
}

void ParticleSystem::RunEmission(float seconds) {
  if (!playing_) return;
  // Fractions of a particle are carried over. At 10 a second and steps of 0.016 s the debt grows
  // by 0.16; the seventh step reaches 1.12, shoots one and keeps 0.12.
  emitDebt_ += std::max(settings_.rate, 0.0f) * seconds;
  const float whole = std::floor(emitDebt_);
  emitDebt_ -= whole;
  // Capping at the pool size before the cast keeps a huge rate or time step within the range of
  // int.
  Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles_))));
  cycleTime_ += seconds;
  const float duration = std::max(settings_.duration, 1e-3f);
  if (cycleTime_ < duration) return;
  if (!settings_.looping) {
    playing_ = false;
    return;
  }
  // One new cycle a frame at most, however short the duration.
  cycleTime_ = std::fmod(cycleTime_, duration);
  Emit(settings_.burst);
}

void ParticleSystem::FinishIfDone() {
  if (playing_ || !particles_.empty() || !awaitingFinish_) return;
  // Cleared before the action, so each finish acts once, until Play or Emit sets the flag again.
  awaitingFinish_ = false;
  switch (settings_.stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      Destroy(gameObject());
      break;
  }
}

void ParticleSystem::Render(Draw& draw) {
  if (particles_.empty()) return;
  vertices_.clear();
  indices_.clear();
  if (settings_.shape == ParticleShape::Sprite) {
    RenderSprites(draw);
  } else {
    RenderCircles(draw);
  }
}

void ParticleSystem::RenderCircles(Draw& draw) {
  SDL_Texture* texture = draw.textures().Get(Disc(settings_.softness));
  if (!texture) return;
  const ScreenMapping& mapping = draw.mapping();
  for (const Particle& p : particles_) {
    const float t = Fraction(p.age, p.lifetime);
    const float size = (settings_.startSize + (settings_.endSize - settings_.startSize) * t) * mapping.pixelsPerUnit;
    const SDL_Color color = Draw::ToSdl(Color::Lerp(settings_.startColor, settings_.endColor, t));
    // Quads without size or opacity are left out of the batch; the negated test also drops a NaN
    // size.
    if (!(size > 0.0f) || color.a == 0) continue;
    AddQuad(mapping.ToScreen(ToWorld(p.position)), {size * 0.5f, 0.0f}, {0.0f, size * 0.5f}, color, {0, 0}, {1, 1});
  }
  draw.Geometry(vertices_, indices_, texture);
}

// A quad around `centre` spanned by half its width (`across`) and half its height (`down`).
void ParticleSystem::AddQuad(Vec2 centre, Vec2 across, Vec2 down, SDL_Color color, Vec2 uv0, Vec2 uv1) {
  // Indices count from the vertices already queued: the first particle uses 0 to 3, the second 4
  // to 7. The two triangles share the diagonal from the first corner to the third.
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back(Vertex(centre - across - down, color, uv0));
  vertices_.push_back(Vertex(centre + across - down, color, {uv1.x, uv0.y}));
  vertices_.push_back(Vertex(centre + across + down, color, uv1));
  vertices_.push_back(Vertex(centre - across + down, color, {uv0.x, uv1.y}));
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void ParticleSystem::RenderSprites(Draw& draw) {
  const SpriteRenderer* source = GetComponent<SpriteRenderer>();
  // The picture comes from the SpriteRenderer on the same object; without one, or without a sprite
  // in it, nothing is drawn.
  if (!source || !source->sprite()) return;
  const Sprite& sprite = source->sprite();
  SDL_Texture* texture = draw.textures().Get(sprite.image());
  if (!texture) return;
  const ScreenMapping& mapping = draw.mapping();
  const PixelRect& r = sprite.rect();
  const auto iw = static_cast<float>(sprite.image()->width);
  const auto ih = static_cast<float>(sprite.image()->height);
  // The sprite's pixel rectangle becomes fractions of the whole image: x 32 in an image 128 wide
  // gives 0.25.
  const Vec2 uv0{static_cast<float>(r.x) / iw, static_cast<float>(r.y) / ih};
  const Vec2 uv1{static_cast<float>(r.x + r.w) / iw, static_cast<float>(r.y + r.h) / ih};
  // Particle size means width, and height follows the picture: a 32 by 16 rectangle gives 0.5, so
  // a particle 10 pixels wide is 5 high.
  const float aspect = static_cast<float>(r.h) / static_cast<float>(r.w);
  for (const Particle& p : particles_) {
    const float t = Fraction(p.age, p.lifetime);
    const float width = (settings_.startSize + (settings_.endSize - settings_.startSize) * t) * mapping.pixelsPerUnit;
    const SDL_Color color =
        Draw::ToSdl(Times(Color::Lerp(settings_.startColor, settings_.endColor, t), source->color()));
    if (!(width > 0.0f) || color.a == 0) continue;
    const Vec2 centre = mapping.ToScreen(ToWorld(p.position));
    const float turn = mapping.ToScreenDegrees(DrawnDegrees(p)) * kDegToRad;
    const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * (width * 0.5f);
    // This is the `across` direction turned by a quarter, scaled to half the height. At turn 0 the
    // two are (width / 2, 0) and (0, height / 2), an upright quad.
    const Vec2 down = Vec2{-std::sin(turn), std::cos(turn)} * (width * aspect * 0.5f);
    AddQuad(centre, across, down, color, uv0, uv1);
  }
  draw.Geometry(vertices_, indices_, texture);
}

}  // namespace engine
