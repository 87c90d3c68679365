/*
 * Gives a hook point its look on waking, then runs what a hooked ball sets off. OnConnectBall
 * stores the ball, and Update follows its swing frame by frame until OnReleaseBall clears it. On
 * an unstable node the hook also starts a timed fall, which ReturnToPlace cancels and undoes; on a
 * snipe node it may set ConsumeAngel, the angle to be used up before slow motion can begin. Force
 * is shared by these paths: slow motion scales it and the fall zeroes it, so each has a step that
 * puts it back.
 */
#include "gameplay/Node.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/CustomConfig.h"
#include "data/GameSceneConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Seconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Angles.h"
#include "gameplay/Ball.h"
#include "gameplay/NodeEffectOnConnect.h"

using engine::Vec2;

namespace {

const char* TypeName(NodeType type) {
  switch (type) {
    case NodeType::Common:
      return "Common";
    case NodeType::Unstable:
      return "Unstable";
    case NodeType::Snipe:
      return "Snipe";
  }
  return "Common";
}

// Sizes count from 1 and the list from 0, so size 3 reads entry 2. A size outside the list gives
// null, and the node then shows no decoration.
engine::GameObject* EntryForSize(const std::vector<engine::GameObject*>& list, int size) {
  const int index = size - 1;
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

float Node::NodeSizeToForce(int size) {
  return CustomConfig::Instance().GetNodeForce(size, GameSceneConfig::Instance().Mode);
}

void Node::Awake() {
  RegisterEvent(MessageSystemEvents::Game::ResetCamera, EventHandler::Of<&Node::ReturnToPlace>(this));
  NodeRigidbody = GetComponent<engine::Rigidbody2D>();
  Force = NodeSizeToForce(NodeSize);
  ShowStyle();
  ShowKindDecoration();
  NameAfterKind();
  Teeter();
}

void Node::Teeter() {
  if (Type == NodeType::Unstable && NodeAnic != nullptr && NodeAnic->HasClipFor(kTeeter)) NodeAnic->SetTrigger(kTeeter);
}

void Node::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void Node::ShowStyle() {
  engine::GameObject* display = gameObject().FindChild("Display");
  if (display == nullptr) {
    Log::e("Node " + gameObject().Path() + " has no child \"Display\"");
    return;
  }
  // Off before the wanted look goes on: for size 1 both are the same object, and the other order
  // would leave it hidden. If the wanted look is missing, the node ends up with none.
  if (engine::GameObject* first = display->FindChild("Style-1")) first->SetActive(false);
  engine::GameObject* style = display->FindChild("Style-" + std::to_string(NodeSize));
  if (style == nullptr) {
    Log::e("Node " + gameObject().Path() + " has no look \"Style-" + std::to_string(NodeSize) + "\"");
    return;
  }
  style->SetActive(true);
  HighLight = style->FindChild("Outline");
}

void Node::ShowKindDecoration() {
  engine::GameObject* decoration = nullptr;
  if (Type == NodeType::Unstable) decoration = EntryForSize(UnstablesDisplay, NodeSize);
  if (Type == NodeType::Snipe) decoration = EntryForSize(SnipesDisplay, NodeSize);
  if (decoration != nullptr) decoration->SetActive(true);
}

void Node::NameAfterKind() { gameObject().SetName("Node-Size" + std::to_string(NodeSize) + "-" + TypeName(Type)); }

void Node::SetHighLight(bool visible) {
  if (HighLight != nullptr) HighLight->SetActive(visible);
}

void Node::OnConnectBall(Ball* ball) {
  CurrentConnectBall = ball;
  ConsumeAngel = 0.0f;
  // Needs CurrentConnectBall set above, as ToBall gives zero without a ball. The first Update then
  // measures only the angle travelled since the hook.
  BallDirCache = ToBall();
  if (Type == NodeType::Unstable) {
    // Its place is kept from the first hook, for a restart; every hook starts a fall routine
    // of its own (the first one decides when the node drops, a later one shakes it again).
    if (!shaken_) {
      shaken_ = true;
      place_ = transform().position();
      placeForce_ = Force;
      if (NodeRigidbody != nullptr) {
        placeBodyType_ = NodeRigidbody->bodyType();
        placeMass_ = NodeRigidbody->mass();
      }
    }
    StartRoutine(FallAfterHook());
  }
  if (Type == NodeType::Snipe && ball != nullptr) PrepareSnipe(*ball);
  PlayHookFlash();
}

void Node::PrepareSnipe(const Ball& ball) {
  const Vec2 toBall = ToBall();
  const float a = Angles::Unsigned(Angles::RisingSide(ball.RotateFlag), toBall);
  // From 75 degrees or more away ConsumeAngel stays 0, so the first pass through the window is
  // already slowed.
  if (a >= SnipeConsumeAngle) return;
  // Hooked near the ideal point: travel on to 75 degrees past it first, so the slow motion
  // comes on the next pass rather than at once.
  ConsumeAngel = toBall.y > 0.0f ? SnipeConsumeAngle - a : SnipeConsumeAngle + a;
  Log::i("ConsumeAngel " + CustomConfig::FloatText(ConsumeAngel));
}

void Node::PlayHookFlash() {
  if (NodeEffectOnConnectPref == nullptr) return;
  NodeEffectOnConnect& flash = engine::Instantiate(*NodeEffectOnConnectPref);
  flash.transform().SetPosition(transform().position());
  flash.Init(NodeSize);
}

void Node::OnReleaseBall() {
  CurrentConnectBall = nullptr;
  // A release inside the window skips the leaving branch of UpdateSnipeSlowMotion, so Force is
  // scaled back here; otherwise the next hook would start with a sixteenth of it.
  if (IsSlowStatus) {
    IsSlowStatus = false;
    Force *= SlowScaleBecauseOfSnipe;
  }
}

bool Node::IsInSlowCondition() const {
  if (Type != NodeType::Snipe || CurrentConnectBall == nullptr) return false;
  return Angles::Unsigned(Angles::RisingSide(CurrentConnectBall->RotateFlag), ToBall()) < SnipeSlowWindow;
}

void Node::Update() {
  if (CurrentConnectBall == nullptr) return;
  TrackHookedBall();
  // Tracking runs first, so slow motion can begin in the same frame that uses up the last of
  // ConsumeAngel.
  if (Type == NodeType::Snipe && ConsumeAngel <= 0.0f) UpdateSnipeSlowMotion();
}

void Node::TrackHookedBall() {
  const Vec2 d = ToBall();
  const float a = Angles::Unsigned(BallDirCache, d);
  BallDirCache = d;
  // The angle is unsigned, so travel either way round counts. It stops at 0: with 5 degrees left,
  // a step of 8 leaves 0.
  if (ConsumeAngel > 0.0f) ConsumeAngel = std::max(0.0f, ConsumeAngel - a);
}

void Node::UpdateSnipeSlowMotion() {
  const bool inWindow = IsInSlowCondition();
  // IsSlowStatus lets each crossing of the window's border scale just once; without it Force would
  // shrink every frame inside. A Force of 4 drops to 0.25 on entry and returns to 4 on exit.
  if (inWindow && !IsSlowStatus) {
    IsSlowStatus = true;
    Force *= 1.0f / SlowScaleBecauseOfSnipe;
    CurrentConnectBall->ChangeVelocity(1.0f / SlowScaleBecauseOfSnipe);
  } else if (!inWindow && IsSlowStatus) {
    IsSlowStatus = false;
    Force *= SlowScaleBecauseOfSnipe;
    CurrentConnectBall->ChangeVelocity(SlowScaleBecauseOfSnipe);
  }
}

Vec2 Node::ToBall() const {
  if (CurrentConnectBall == nullptr) return {};
  return CurrentConnectBall->transform().position() - transform().position();
}

void Node::ReturnToPlace() {
  // A node that was never hooked has no stored place, and going on would move it to the zero
  // default of place_.
  if (!shaken_) return;
  // Without this a restarted level could lack the very hooks it is climbed by.
  shaken_ = false;
  // Must come before the restore: a fall routine still waiting would otherwise drop the node again
  // after the restart.
  StopAllRoutines();
  isFalling = false;
  Force = placeForce_;
  if (NodeRigidbody != nullptr) {
    NodeRigidbody->SetBodyType(placeBodyType_);
    NodeRigidbody->SetMass(placeMass_);
    NodeRigidbody->SetVelocity({0.0f, 0.0f});
    NodeRigidbody->SetAngularVelocity(0.0f);
  }
  transform().SetPosition(place_);
  transform().SetRotation(0.0f);
  if (NodeAnic != nullptr) NodeAnic->SetTrigger("StopShake");
  Teeter();
}

// Shakes at 2.5 s and drops at 3.5 s after the hook. Until then the node keeps its Force and can
// still swing the ball; at the drop Force becomes 0 and the body turns dynamic, so gravity can
// take it.
engine::Routine Node::FallAfterHook() {
  co_await engine::Seconds(UnstableCalmSeconds);
  if (NodeAnic != nullptr) NodeAnic->SetTrigger("Shake");
  co_await engine::Seconds(UnstableShakeSeconds);
  if (NodeAnic != nullptr) NodeAnic->SetTrigger("StopShake");
  Force = 0.0f;
  if (NodeRigidbody != nullptr) {
    NodeRigidbody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    NodeRigidbody->SetMass(FallingMass);
  }
  isFalling = true;
}
