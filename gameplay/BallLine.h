#pragma once
// The ball's rope. A throw grows it from the ball towards a node by ExtendingSpeed a frame;
// reaching the node hooks it (the ball makes the joint), growing past MaxLength gives up
// ("Ball.TooFar") and shrinks it back. A release shrinks it too. A dotted circle round the
// free ball shows the reach. Lengths change per frame, not per second, on purpose: the
// throw lands in the first frame whatever the frame rate, because ExtendingSpeed equals
// MaxLength.
#include <functional>

#include "core/MessageSystemBehaviour.h"
#include "data/GlobalConfig.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class LineRenderer;
class CloneMap;
}  // namespace engine
class Ball;

class BallLine : public engine::Cloneable<BallLine, MessageSystemBehaviour> {
 public:
  enum class LineStatus : int { StanBy = 0, Extending = 1, Shrinking = 2, Hooked = 3 };

  Ball* BallRef = nullptr;               // set in the scene
  engine::LineRenderer* Line = nullptr;  // two points: 0 the ball end, 1 the far end
  LineStatus Status = LineStatus::StanBy;
  engine::GameObject* CircleDottedLine = nullptr;  // a circle one unit across, scaled to the reach
  float MaxLength = GlobalConfig::DefaultBallLineMaxLength;
  float CurrentExtendLength = 0.0f;
  float ExtendingSpeed = GlobalConfig::DefaultBallLineMaxLength;
  float ShrinkingSpeed = 0.1f;
  engine::Transform* LinkTarget = nullptr;
  std::function<void()> OnHookedTargetAction;

  // A throw towards `tran`; `onHookedTargetAction` runs when the line gets there.
  void LinkIt(engine::Transform* tran, std::function<void()> onHookedTargetAction);
  void ReleaseLink();
  void SetBallLineMaxLength(float maxLength);

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void UpdateLine();
  void Extend(engine::Vec2 ball);
  void Shrink(engine::Vec2 ball);
  void ShowHooked();
  void OnHooked();
  void ResizeCircleDottedLine();
  void SetCircleVisible(bool visible);
  void Draw(engine::Vec2 from, engine::Vec2 to);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&BallLine::BallRef, &BallLine::Line, &BallLine::CircleDottedLine, &BallLine::LinkTarget);
};
