#pragma once
// A STAND-IN for the level rules of the game scene, until the real ones (GameController)
// take its place: just enough to play a real level. On its first frame it fits the camera
// and the edges to the screen, puts on the skin and asks for the level's map over the bus
// (GameSceneConfig's level); it places the destination at the map's top and the confetti
// beside it when the map is announced; 0.1 s after the start the ball hooks its first node;
// every touch-down not over the interface is the ball's action; reaching the destination is
// logged and sets the confetti off. No falls, progress, props or pop-ups.
#include "core/EventMessage.h"
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "gameplay/InputHelper.h"
#include "level/Map.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
class Ball;
struct BallSkin;

class StandInLevelRules : public engine::Cloneable<StandInLevelRules, MessageSystemBehaviour> {
 public:
  static constexpr float kFirstHookDelay = 0.1f;
  // The screen shape the scene's camera size is chosen for (1624 x 750).
  static constexpr float kReferenceAspect = 2.1653333f;
  static constexpr float kEdgeOutside = 0.25f;

  // Set in the scene.
  Ball* BallRef = nullptr;
  engine::GameObject* LeftEdge = nullptr;
  engine::GameObject* RightEdge = nullptr;
  engine::GameObject* BottomEdge = nullptr;
  engine::GameObject* Destination = nullptr;  // inactive until the map is built
  engine::GameObject* ConfettiLeft = nullptr;  // inactive until the destination is reached
  engine::GameObject* ConfettiRight = nullptr;
  float CameraSizeAtReference = 5.4133333f;  // the camera's half-height on a 1624 x 750 screen
  const BallSkin* Skin = nullptr;            // worn from the first frame; none keeps the ball's look

  Map CurrentMap;
  bool HasMap = false;
  bool Arrived = false;

  StandInLevelRules() = default;
  // A copy makes its own input callbacks when it wakes.
  StandInLevelRules(const StandInLevelRules& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void OnMapInitFinish(const EventMessage* msg);
  void OnBallArriveDes(const EventMessage* msg);

  // Half the visible width in world units, after the camera is fitted.
  static float HalfViewWidth();
  void FitCameraAndEdges() const;
  void RequestMap() const;
  void PlaceDestination() const;
  void InitConfetti() const;
  void PlayConfetti() const;

 private:
  void OnPlayerTouchDown();

  InputHelper playerInput_;
};
