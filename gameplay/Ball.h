#pragma once
// The player's ball: a dynamic body that hangs from at most one node through its distance
// joint. "Ball.OnAction" toggles: a hooked ball lets go and flies on, a free one throws its
// line to the nearest node in view. While hooked a tangential force drives it round the
// node in the direction it was already moving. It also wears the skin, floats reward texts,
// shows the guidance sector, comes back after a fall and runs the perfect-tap wait of the
// tutorial level. It publishes its position every frame.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "data/BallSkin.h"
#include "data/PropsType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "gameplay/RotateDir.h"

namespace engine {
class CloneMap;
class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine
class BallLine;
class Node;

class Ball : public engine::Cloneable<Ball, MessageSystemBehaviour> {
 public:
  // Fields, set in the scene unless noted.
  BallLine* Line = nullptr;
  engine::SpriteRenderer* BallDisplay = nullptr;
  engine::TrailRenderer* Trail = nullptr;
  // A second trail beside it, idle: a side edge swaps the two, so the cut trail fades where
  // it is while the other follows the ball, with nothing made or freed.
  engine::TrailRenderer* SpareTrail = nullptr;
  // A template with a child "Text" (text mesh) and an AniEvent whose end mark ends its life.
  engine::GameObject* RewardTextTemplate = nullptr;
  float RewardTextRise = 0.5f;                            // how far the template's animation lifts its text
  bool IsPerfecting = false;                              // the perfect-release boost runs (the reward rules set it)
  bool BeAccelerated = false;                             // a speed area pushed the ball since its last hook
  engine::GameObject* GuideCircle = nullptr;              // the guidance sector, placed on the hooked node
  std::vector<engine::GameObject*> RewardTextOnBallObjs;  // floating texts alive now
  engine::Rigidbody2D* BallRigidbody = nullptr;           // looked up on creation
  engine::DistanceJoint2D* DistanceJoint = nullptr;       // looked up on creation
  bool PreparingAcce = false;                             // a speed area will push the ball after its delay
  engine::Vec2 GuideCircleScale{1.0f, 1.0f};
  float GravityScale = 1.0f;  // saved at the hook, given back at the release
  std::optional<BallSkin> BallSkinRef;
  engine::Vec2 OriginScale{1.0f, 1.0f};
  bool DidInitOriginScale = false;
  bool EnableGuideProp = false;
  engine::Vec2 LastBesideBallNodePosition{};
  float StaticTime = 0.0f;
  int RotateFlag = 1;  // +1 anticlockwise, -1 clockwise
  int FixedUpdateCounter = 0;
  int FixedUpdateController = 1;
  engine::Vec2 VelocityBeforePhysicsUpdate{};
  float AngleCounterForPerfectTap = -1.0f;
  engine::Vec2 VectorForPerfectTap{};

  bool Connected() const;
  RotateDir BallRotateDir() const { return RotateFlag == -1 ? RotateDir::Clockwise : RotateDir::Anticlockwise; }

  // The node a tap would choose now, or null. Called every frame while the ball is free.
  Node* FindConnectTarget();
  void ChangeVelocity(float scale);
  // The hooked node's body position, if the joint has one.
  std::optional<engine::Vec2> ConnectedBodyPosition() const;
  // The node the joint is connected to, or null.
  Node* ConnectedNode() const;
  engine::Vec2 GetBallDefaltRotateDir() const;
  void GenerateTextOnBall(const std::string& str, engine::Color color);

  // Bus handlers.
  void OnAction();
  void FindAndConnectTarget();
  void ReleaseConnectedBody();
  void OnFail();
  void InitSkin(const BallSkin* skin);
  void Revive();
  void ContinueGame();
  void ReviveFromStartPosition();
  void GenerateRewardTextOnBall(const std::string& text);
  void RefreshPropsUseStatus(const std::map<PropsType, bool>& props);
  void PreparePerfectTap();

  void Wear(const BallSkin& skin);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnHookedTarget(Node* node);
  void ChooseRotateFlag();
  bool RunSlowMotionDivider();
  void Swing();
  void CheckStill();
  void RefreshGuideCircle();
  void ReplaceCollider(const engine::Sprite& sprite);
  void PlaceRewardTexts();
  engine::Vec2 RewardTextPlace(const engine::GameObject& text) const;
  void RemoveRewardText(engine::GameObject* text);
  void PlaceBelowView(engine::Vec2 at, engine::Vec2 velocity);
  float ReleaseAngle(engine::Vec2 nodePosition) const;
  engine::Routine LoopCheckPreparePerfectTap();
  bool StepPerfectTapWait();

  std::vector<engine::Collider2D*> found_;  // the node search's buffer, reused every frame

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&Ball::Line, &Ball::BallDisplay, &Ball::Trail, &Ball::SpareTrail, &Ball::RewardTextTemplate,
                         &Ball::GuideCircle, &Ball::BallRigidbody, &Ball::DistanceJoint, &Ball::RewardTextOnBallObjs);
};
