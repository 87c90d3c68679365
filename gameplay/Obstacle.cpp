/*
 * Slides a block between its limits and decides whether a ball's hit smashes it. Update moves the
 * local x and turns it round at either end. A collision goes through HitBy, which announces the
 * hit and, for a boosted or perfect ball, calls Fall. The continue event reaches Fall too, by way
 * of MakeBottomObstaclesFall.
 */
#include "gameplay/Obstacle.h"

#include "core/EventHandler.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "gameplay/Ball.h"
#include "gameplay/BallContact.h"

using engine::Vec2;
using Events = MessageSystemEvents;

void Obstacle::Awake() {
  RegisterEvent(Events::Game::MakeBottomObstaclesFall, EventHandler::Of<&Obstacle::MakeBottomObstaclesFall>(this));
}

void Obstacle::Start() { RigidbodyRef = GetComponent<engine::Rigidbody2D>(); }

void Obstacle::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void Obstacle::Update() {
  // A fallen block keeps its sideways run as it drops (its body falls, this moves it across).
  if (MoveVelocity == 0.0f) return;
  const Vec2 local = transform().localPosition();
  float x = local.x + MoveVelocity * engine::Time::deltaTime();
  // Clamped onto the limit as it turns, so a long frame never carries it past.
  if (x <= MoveEdge.x) {
    MoveVelocity = -MoveVelocity;
    x = MoveEdge.x;
  }
  // With a limit of 2, a speed of 3 and a 0.05 s frame, 1.95 would become 2.1; it is set to 2 and
  // the speed to -3.
  if (x >= MoveEdge.y) {
    MoveVelocity = -MoveVelocity;
    x = MoveEdge.y;
  }
  transform().SetLocalPosition({x, local.y});
  transform().SetLocalZ(0.0f);
}

void Obstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (Ball* ball = BallContact::BallOf(collision)) HitBy(*ball);
}

void Obstacle::HitBy(Ball& ball) {
  EventManager::instance().notify(Events::Ball::OnHitObstacle);
  const Vec2 struck = ball.VelocityBeforePhysicsUpdate;
  // Only an upward strike counts: 10 smashes the block and leaves the ball 2, while exactly 5 just
  // bounces.
  if (ball.BeAccelerated && struck.y > SmashSpeed) {
    // The step has already bounced the ball; it goes on the way it came, slowed.
    if (ball.BallRigidbody != nullptr) ball.BallRigidbody->SetVelocity(struck / SmashSlowdown);
    Fall();
  } else if (ball.IsPerfecting) {
    EventManager::instance().notify(Events::Ball::StopFireRay);
    Fall();
  }
}

void Obstacle::Fall() {
  fallen_ = true;
  gameObject().SetLayer(engine::PhysicsLayers::Register(FallingLayerName));
  // The event is registered in Awake but the body is looked up in Start, so a fall may come first.
  if (RigidbodyRef == nullptr) RigidbodyRef = GetComponent<engine::Rigidbody2D>();
  if (RigidbodyRef == nullptr) {
    Log::e("Obstacle " + gameObject().Path() + " has no Rigidbody2D to fall with");
    return;
  }
  RigidbodyRef->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void Obstacle::MakeBottomObstaclesFall() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  // Compares centres only, so blocks below the view fall too.
  if (transform().position().y < camera->transform().position().y) Fall();
}
