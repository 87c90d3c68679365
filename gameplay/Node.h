#pragma once
// A hook point: a static body the ball's joint connects to, whose Force drives the hooked
// ball round it. Three sizes (bigger drives harder) and three kinds: common; unstable,
// which shakes and drops away 3.5 s after its first hook; snipe, which slows the hooked
// ball down while it passes the ideal release point so the player can hit it.
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "gameplay/NodeType.h"

namespace engine {
class Animator;
class CloneMap;
class Rigidbody2D;
}  // namespace engine
class Ball;
class NodeEffectOnConnect;

class Node : public engine::Cloneable<Node, MessageSystemBehaviour> {
 public:
  static constexpr float SlowScaleBecauseOfSnipe = 16.0f;
  // How far past the ideal point a snipe hook must travel before its slow motion may begin,
  // and the width of the slow window either side of it (degrees).
  static constexpr float SnipeConsumeAngle = 75.0f;
  static constexpr float SnipeSlowWindow = 30.0f;
  // An unstable node shakes this long after a hook, then shakes this long before it falls.
  static constexpr float UnstableCalmSeconds = 2.5f;
  static constexpr float UnstableShakeSeconds = 1.0f;
  static constexpr float FallingMass = 999.0f;
  // The idle loop of an unstable node waiting for its hook (a look only: the fall keeps its
  // own times above).
  static constexpr std::string_view kTeeter = "Teeter";

  // Fields, set in the template unless noted.
  engine::Animator* NodeAnic = nullptr;               // triggers "Shake", "StopShake" and "Teeter"
  std::vector<engine::GameObject*> UnstablesDisplay;  // one per size
  std::vector<engine::GameObject*> SnipesDisplay;     // one per size
  NodeType Type = NodeType::Common;
  NodeEffectOnConnect* NodeEffectOnConnectPref = nullptr;  // the hook flash (a template)
  int NodeSize = 1;
  float Force = 0.0f;                            // computed on creation
  engine::GameObject* HighLight = nullptr;       // found on creation
  engine::Rigidbody2D* NodeRigidbody = nullptr;  // looked up on creation
  bool IsSlowStatus = false;
  float ConsumeAngel = 0.0f;
  engine::Vec2 BallDirCache{};
  Ball* CurrentConnectBall = nullptr;
  bool isFalling = false;

  // Base 1, 2 or 4 by size (0 for any other), up to four times that at the hardest.
  static float NodeSizeToForce(int size);

  void SetHighLight(bool visible);
  void OnConnectBall(Ball* ball);
  void OnReleaseBall();
  bool IsInSlowCondition() const;

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // Bus handler: "Game.ResetCamera" (the level starts again on the spot). A shaky hook that
  // shook or fell hangs in its place again, as at the level's start.
  void ReturnToPlace();

 private:
  void ShowStyle();
  void ShowKindDecoration();
  // An unstable node starts its idle teeter (any other kind stays still).
  void Teeter();
  void NameAfterKind();
  void PrepareSnipe(const Ball& ball);
  void PlayHookFlash();
  void TrackHookedBall();
  void UpdateSnipeSlowMotion();
  engine::Vec2 ToBall() const;
  engine::Routine FallAfterHook();

  // Where a shaky hook hung and how, taken when its first hook starts the fall.
  bool shaken_ = false;
  engine::Vec2 place_{};
  float placeForce_ = 0.0f;
  engine::RigidbodyType2D placeBodyType_ = engine::RigidbodyType2D::Kinematic;
  float placeMass_ = 1.0f;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&Node::NodeAnic, &Node::UnstablesDisplay, &Node::SnipesDisplay, &Node::NodeEffectOnConnectPref,
                         &Node::HighLight, &Node::CurrentConnectBall, &Node::NodeRigidbody);
};
