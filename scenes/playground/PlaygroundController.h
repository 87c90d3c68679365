#pragma once
// The playground's rules, a small stand-in for the level rules: the ball wears the skin and
// hooks the first node by itself, every touch-down that is not over the interface is the ball's action,
// the node a tap would hook is highlighted, a ball that stays below the view for a second
// comes back up under its last node, and one that climbs past the top node starts the
// column again. Each release floats its angle over the ball, to practise the perfect one.
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "gameplay/InputHelper.h"

class Ball;
struct BallSkin;
class Node;

class PlaygroundController : public engine::Cloneable<PlaygroundController, MessageSystemBehaviour> {
 public:
  static constexpr float kFirstHookDelay = 0.1f;
  static constexpr float kOutSeconds = 1.0f;

  Ball* BallRef = nullptr;         // set in the scene
  float TopY = 0.0f;               // above this the column starts again; set in the scene
  const BallSkin* Skin = nullptr;  // worn from the first frame; set in the scene

  PlaygroundController() = default;
  // A copy makes its own input callbacks when it wakes.
  PlaygroundController(const PlaygroundController& other)
      : engine::Cloneable<PlaygroundController, MessageSystemBehaviour>(other),
        BallRef(other.BallRef),
        TopY(other.TopY),
        Skin(other.Skin) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void OnPlayerTouchDown();
  void OnBallReleaseConnectedTarget(float angle);
  void OnBallConnectNode();

 private:
  void CheckOut();
  void WrapAtTheSides();
  void StartAgain();
  void HighlightTarget();
  bool IsOut() const;

  InputHelper playerInput_;
  Node* highlighted_ = nullptr;
  float outTime_ = 0.0f;
  bool restarting_ = false;
  bool hookedSinceRevive_ = true;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&PlaygroundController::BallRef);
};
