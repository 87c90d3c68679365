/*
 * Turns the live scene into the BotView that the bot decides from, one frame per Look. The passes
 * run in a fixed order: the ball's state comes first, then the hook memory, which reads the hooked
 * flag, velocity and node just filled in, then the search around the view rectangle. The hook
 * state, the last released node and the recognised colliders are remembered for one ball, told
 * apart by its serial, while the hook count runs on across balls.
 */
#include "app/cli/autoplay/BotEyes.h"

#include <cmath>

#include "data/GlobalConfig.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "gameplay/AccelerateArea.h"
#include "gameplay/AccelerateBall.h"
#include "gameplay/Ball.h"
#include "gameplay/BallLine.h"
#include "gameplay/Key.h"
#include "gameplay/Node.h"
#include "level/GameRewardManager.h"

using engine::Vec2;

BotEyes::BotEyes() {
  found_.reserve(64);
  known_.reserve(256);
}

bool BotEyes::Look(BotView& view) {
  const engine::Camera* camera = engine::Camera::main();
  engine::GameObject* object = ballObject_.Get([] { return engine::GameObject::FindWithTag("Ball"); });
  const Ball* ball = object != nullptr ? object->GetComponent<Ball>() : nullptr;
  // On failure the view keeps what an earlier frame put in it, so callers must heed the result
  // before reading it.
  if (camera == nullptr || ball == nullptr || ball->BallRigidbody == nullptr) return false;
  if (ball->serial() != ballSerial_) {  // a new scene: a new ball, nothing remembered
    ballSerial_ = ball->serial();
    // The cache holds plain Node pointers, so it must not outlive the scene whose colliders it
    // describes.
    known_.clear();
    wasHooked_ = false;
    hasLastReleased_ = false;
  }
  view.view = camera->ViewRect();
  // What a player learns after a few releases: where the perfect sector is, if there is one.
  const engine::GameObject* rules = rulesObject_.Get([] { return engine::GameObject::Find("GameController"); });
  const GameRewardManager* rewards = rules != nullptr ? rules->GetComponent<GameRewardManager>() : nullptr;
  view.perfectAngle = rewards != nullptr && rewards->EnablePerfect ? GlobalConfig::PerfectAngle : 0.0f;
  LookAtBall(*ball, view);
  RememberHook(view);
  LookAround(view);
  return true;
}

// The reach, the ball's radius and the hooked node's position keep their earlier values when the
// line, the circle collider or the node is absent, so read hookedNode only while hooked is set.
void BotEyes::LookAtBall(const Ball& ball, BotView& view) {
  view.ball = ball.transform().position();
  view.velocity = ball.BallRigidbody->velocity();
  view.hooked = ball.Connected();
  view.boosting = ball.IsPerfecting;
  // A hooked ball's own gravity is switched off; it falls again with the scale it had.
  const float scale = view.hooked ? ball.GravityScale : ball.BallRigidbody->gravityScale();
  view.gravity = engine::Physics2D::gravity() * scale;
  view.lineBusy = ball.Line != nullptr && ball.Line->Status == BallLine::LineStatus::Extending;
  view.reach = ball.Line != nullptr ? ball.Line->MaxLength : view.reach;
  if (const auto* shape = ball.GetComponent<engine::CircleCollider2D>()) view.ballRadius = shape->worldRadius();
  const Node* node = ball.ConnectedNode();
  view.hookedNodeUnstable = node != nullptr && node->Type == NodeType::Unstable;
  view.hookedNodeSlowed = node != nullptr && node->IsSlowStatus;
  view.slowWindow = Node::SnipeSlowWindow;
  view.slowFactor = Node::SlowScaleBecauseOfSnipe;
  if (node != nullptr) view.hookedNode = node->transform().position();
}

void BotEyes::RememberHook(BotView& view) {
  // Only a change from free to hooked counts, so a ball already hooked at its first look counts as
  // a hook too.
  if (view.hooked && !wasHooked_) {
    ++hooksSeen_;
    hookedSince_ = engine::Time::time();
    speedsSeen_ = 0;
  }
  // How much the swing's speed grew over the last six frames.
  const float speed = view.velocity.Length();
  speedAt_ = (speedAt_ + 1) % static_cast<int>(speeds_.size());
  speeds_[static_cast<std::size_t>(speedAt_)] = speed;
  ++speedsSeen_;
  constexpr int kBack = 6;
  // The slot written six frames ago in the ring of eight: with speedAt_ at 1 it is (1 + 8 - 6) % 8
  // = 3. The count restarts at a hook and that frame is sample 1, so the first real difference
  // comes on the seventh hooked frame and never reaches back into the free flight. Until then 1e9
  // makes the swing look unsettled.
  const int before = (speedAt_ + static_cast<int>(speeds_.size()) - kBack) % static_cast<int>(speeds_.size());
  view.swingSpeedChange = view.hooked && speedsSeen_ > kBack ? speed - speeds_[static_cast<std::size_t>(before)]
                                                             : (view.hooked ? 1e9f : 0.0f);
  // hookedNode_ is written only while hooked, so on the first free frame it still names the node
  // just let go.
  if (!view.hooked && wasHooked_) {
    hasLastReleased_ = true;
    lastReleased_ = hookedNode_;
  }
  wasHooked_ = view.hooked;
  if (view.hooked) hookedNode_ = view.hookedNode;
  view.hookedSeconds = view.hooked ? engine::Time::time() - hookedSince_ : 0.0f;
  view.hasLastReleased = hasLastReleased_;
  view.lastReleasedNode = lastReleased_;
}

void BotEyes::LookAround(BotView& view) {
  view.nodes.clear();
  view.lifts.clear();
  view.keys.clear();
  const Vec2 centre = view.view.centre();
  // Half the diagonal gives the circle through the view's corners: a 6 by 8 view is searched with
  // radius 5. The circle bulges past the edges, so nodes are tested against the rectangle below,
  // while lifts and keys just outside it are kept.
  const float radius = view.view.size().Length() * 0.5f;
  engine::Physics2D::OverlapCircleNonAlloc(centre, radius, found_);
  for (engine::Collider2D* collider : found_) {
    engine::GameObject& object = collider->gameObject();
    // Checked every frame and before the cache, because an object can be switched off while its
    // kind stays the same.
    if (!collider->enabled() || !object.activeInHierarchy()) continue;
    const Known known = Recognise(*collider);
    if (known.kind == Kind::Lift) {
      AddLift(*collider, view);
      continue;
    }
    if (known.kind == Kind::Key) {
      AddKey(*collider, view);
      continue;
    }
    if (known.kind != Kind::Node) continue;
    const Node* node = known.node;
    const Vec2 at = object.transform().position();
    // A falling node is no place to go.
    if (node == nullptr || node->isFalling || !view.view.Contains(at)) continue;
    view.nodes.push_back(at);
  }
}

// Colliders that are nothing to the bot are cached as well, which spares their component searches
// on later frames. Only the kind and the pointer are kept; whether a node is falling is read
// afresh by the caller.
BotEyes::Known BotEyes::Recognise(const engine::Collider2D& collider) {
  const auto it = known_.find(collider.creationOrder());
  if (it != known_.end()) return it->second;
  const engine::GameObject& object = collider.gameObject();
  Known known;
  if (object.GetComponent<AccelerateArea>() != nullptr || object.GetComponent<AccelerateBall>() != nullptr) {
    known.kind = Kind::Lift;
  } else if (object.GetComponent<Key>() != nullptr) {
    known.kind = Kind::Key;
  } else if (object.CompareTag("Node")) {
    known.kind = Kind::Node;
    known.node = object.GetComponent<Node>();
  }
  known_.emplace(collider.creationOrder(), known);
  return known;
}

void BotEyes::AddKey(const engine::Collider2D& collider, BotView& view) {
  const engine::Transform& transform = collider.gameObject().transform();
  view.keys.push_back(transform.TransformPoint(collider.offset()));
  if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider))
    view.keyRadius = circle->worldRadius();
}

void BotEyes::AddLift(const engine::Collider2D& collider, BotView& view) {
  const engine::Transform& transform = collider.gameObject().transform();
  BotLift lift;
  lift.centre = transform.TransformPoint(collider.offset());
  if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) {
    // Transforming the edge's midpoint and subtracting the centre carries the object's turn and
    // scale into the half axis: a 2 by 1 box turned a quarter anticlockwise at scale 1 gets halfX
    // (0, 1) and halfY (-0.5, 0).
    lift.halfX = transform.TransformPoint(collider.offset() + Vec2{box->size().x * 0.5f, 0.0f}) - lift.centre;
    lift.halfY = transform.TransformPoint(collider.offset() + Vec2{0.0f, box->size().y * 0.5f}) - lift.centre;
  } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) {
    lift.radius = circle->worldRadius();
  } else {
    return;
  }
  view.lifts.push_back(lift);
}
