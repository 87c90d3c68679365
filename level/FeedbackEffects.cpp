#include "level/FeedbackEffects.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/EventHandler.h"
#include "core/MessageSystemEvents.h"
#include "core/PayloadJson.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "gameplay/Ball.h"
#include "gameplay/Node.h"
#include "level/GameController.h"

using engine::Vec2;
using Events = MessageSystemEvents;

namespace {

void EmitAt(engine::ParticleSystem* system, Vec2 at, int count) {
  if (system == nullptr) return;
  system->transform().SetPosition(at);
  system->Emit(count);
}

}  // namespace

void FeedbackEffects::Awake() {
  // A place in a trace reads {"x": 0.5, "y": 12.25}.
  static const bool traced = (PayloadJson::Register(typeid(Vec2),
                                                    [](const std::any& value) {
                                                      const Vec2 at = std::any_cast<Vec2>(value);
                                                      return nlohmann::json{{"x", at.x}, {"y", at.y}};
                                                    }),
                              true);
  (void)traced;
  using F = FeedbackEffects;
  RegisterEvent(Events::Ball::RegisterBall, EventHandler::Of<&F::RegisterBall>(this));
  RegisterEvent(Events::Effects::CoinPicked, EventHandler::Of<&F::OnCoinPicked>(this));
  RegisterEvent(Events::Ball::OnConnectNode, EventHandler::Of<&F::OnConnectNode>(this));
  RegisterEvent(Events::BallEffect::StartFireRay, EventHandler::Of<&F::OnPerfect>(this));
  RegisterEvent(Events::BallEffect::StopFireRay, EventHandler::Of<&F::OnPerfectEnd>(this));
  RegisterEvent(Events::Game::Win, EventHandler::Of<&F::OnWin>(this));
  RegisterEvent(Events::Game::ContinueDirectly, EventHandler::Of<&F::OnFall>(this));
  RegisterEvent(Events::Game::ResetCamera, EventHandler::Of<&F::OnFall>(this));
  RegisterEvent(Events::Game::Fail, EventHandler::Of<&F::OnFail>(this));
}

void FeedbackEffects::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// Real time: the answers belong to the moment, also while a help or a pause holds the game.
void FeedbackEffects::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  StepFlash(dt);
  StepKick(dt);
  StepPlusOnes(dt);
  StepPerfectSparks();
}

void FeedbackEffects::RegisterBall(Ball* ball) { ball_ = ball; }

// ---- coins and hooks ---------------------------------------------------------------------

void FeedbackEffects::OnCoinPicked(engine::Vec2 at) {
  EmitAt(CoinSparkles, at, kCoinSparkles);
  // The oldest "+1" makes way when more coins come at once than the pool holds.
  Rising& slot = rising_[static_cast<std::size_t>(nextPlusOne_)];
  engine::TextMesh* text = PlusOnes[static_cast<std::size_t>(nextPlusOne_)];
  nextPlusOne_ = (nextPlusOne_ + 1) % kPlusOnes;
  if (text == nullptr) return;
  slot = {at, 0.0f};
  text->transform().SetPosition(at);
  if (!text->gameObject().activeSelf()) text->gameObject().SetActive(true);
}

void FeedbackEffects::StepPlusOnes(float dt) {
  for (std::size_t i = 0; i < rising_.size(); ++i) {
    Rising& slot = rising_[i];
    engine::TextMesh* text = PlusOnes[i];
    if (slot.age < 0.0f || text == nullptr) continue;
    slot.age += dt;
    const float t = slot.age / kPlusOneSeconds;
    if (t >= 1.0f) {
      slot.age = -1.0f;
      text->gameObject().SetActive(false);
      continue;
    }
    // Up fast, then slowing; fading over its second half.
    const float rise = 1.0f - (1.0f - t) * (1.0f - t);
    text->transform().SetPosition(slot.from + Vec2{0.0f, kPlusOneRise * rise});
    engine::Color colour = text->color();
    colour.a = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    text->SetColor(colour);
  }
}

int FeedbackEffects::plusOnesShown() const {
  return static_cast<int>(std::count_if(rising_.begin(), rising_.end(), [](const Rising& r) { return r.age >= 0.0f; }));
}

void FeedbackEffects::OnConnectNode() {
  const Node* node = ball_ != nullptr ? ball_->ConnectedNode() : nullptr;
  if (node != nullptr) EmitAt(HookPop, node->transform().position(), kHookPop);
}

// ---- the perfect -----------------------------------------------------------------------

void FeedbackEffects::OnPerfect() {
  if (ball_ != nullptr) EmitAt(PerfectSparks, ball_->transform().position(), kPerfectBurst);
  if (PerfectSparks != nullptr) PerfectSparks->Play();
  sparking_ = true;
  if (ReducedMotion) return;
  StartFlash(kPerfectFlash);
  kickLeft_ = kKickSeconds;
}

void FeedbackEffects::OnPerfectEnd() {
  if (PerfectSparks != nullptr && sparking_) PerfectSparks->Stop();
  sparking_ = false;
}

// The stream leaves its sparks where the ball was: they trail below it as it climbs.
void FeedbackEffects::StepPerfectSparks() {
  if (sparking_ && ball_ != nullptr && PerfectSparks != nullptr) {
    PerfectSparks->transform().SetPosition(ball_->transform().position());
  }
}

// A dip and back, over a tenth of a second and a bit.
void FeedbackEffects::StepKick(float dt) {
  engine::Camera* camera = engine::Camera::main();
  if (kickLeft_ <= 0.0f) return;
  kickLeft_ = std::max(0.0f, kickLeft_ - dt);
  const float t = 1.0f - kickLeft_ / kKickSeconds;
  const float depth = kickLeft_ > 0.0f ? kKickDepth * std::sin(t * 3.14159265f) : 0.0f;
  if (camera != nullptr) camera->SetDrawOffset({0.0f, -depth});
}

// ---- win and fall ------------------------------------------------------------------------

// Columns across the whole view, each throwing confetti up from its middle.
void FeedbackEffects::OnWin() {
  OnPerfectEnd();
  const engine::Camera* camera = engine::Camera::main();
  if (camera != nullptr && WinBurst != nullptr) {
    const engine::WorldRect view = camera->ViewRect();
    for (int column = 0; column < kWinColumns; ++column) {
      const float x = view.min.x + view.size().x * (static_cast<float>(column) + 0.5f) / kWinColumns;
      EmitAt(WinBurst, {x, view.min.y + view.size().y * 0.35f}, kWinPerColumn);
    }
  }
  if (!ReducedMotion) StartFlash(kWinFlash);
}

// The ball is below the view: the splash rises from the bottom edge under where it fell.
void FeedbackEffects::OnFall() {
  OnPerfectEnd();
  const engine::Camera* camera = engine::Camera::main();
  if (camera != nullptr && ball_ != nullptr && FallSplash != nullptr) {
    // The splash rides with the camera: placed in its space, at the bottom edge.
    const engine::WorldRect view = camera->ViewRect();
    const float x = std::clamp(ball_->transform().position().x, view.min.x + 0.3f, view.max.x - 0.3f);
    FallSplash->transform().SetLocalPosition({x - view.centre().x, -view.size().y * 0.5f});
    FallSplash->Emit(kFallSplash);
  }
  StartFlash(ReducedMotion ? kFallTint : kFallFlash);
}

// Only a fall: a key level reached without its keys fails too, with the ball in view.
void FeedbackEffects::OnFail(const PayloadTable& failure) {
  const auto entry = failure.find("FailReason");
  if (entry == failure.end()) return;
  const auto* reason = std::any_cast<GameController::FailReason>(&entry->second);
  if (reason != nullptr && *reason == GameController::FailReason::BallFarFromNode) OnFall();
}

// ---- the screen flash ---------------------------------------------------------------------

void FeedbackEffects::StartFlash(const Flash& flash) {
  if (ScreenFlash == nullptr) return;
  flash_ = flash;
  flashLeft_ = flash.seconds;
  ScreenFlash->gameObject().SetActive(true);
  StepFlash(0.0f);
}

void FeedbackEffects::StepFlash(float dt) {
  if (ScreenFlash == nullptr || flashLeft_ <= 0.0f) return;
  flashLeft_ = std::max(0.0f, flashLeft_ - dt);
  engine::Color colour = flash_.colour;
  colour.a = flashAlpha();
  ScreenFlash->SetColor(colour);
  if (flashLeft_ <= 0.0f) ScreenFlash->gameObject().SetActive(false);
}

float FeedbackEffects::flashAlpha() const {
  return flashLeft_ > 0.0f && flash_.seconds > 0.0f ? flash_.alpha * flashLeft_ / flash_.seconds : 0.0f;
}
