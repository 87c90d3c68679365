#pragma once
// The game scene's interface component: the HUD and the panels around a level. For now it
// carries the continue, which the level rules and the ball answer on "Game.Continue": a
// fall forgiven early in a level goes straight through it, without the fail panel.
#include "core/EventMessage.h"
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class GameUIController : public engine::Cloneable<GameUIController, MessageSystemBehaviour> {
 public:
  static constexpr float kFingerHintDelay = 0.5f;

  // Set in the scene; any of them may be missing while the interface is being built.
  engine::GameObject* FailPanelForLevelsMode = nullptr;
  engine::GameObject* FingerHint = nullptr;
  engine::GameObject* PauseButton = nullptr;

  GameUIController() = default;
  GameUIController(const GameUIController& other);

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Bound to the fail panel's free continue.
  void ContinueGame();

  // Bus handlers.
  void ContinueDirectly(const EventMessage* msg);

 private:
  void SetUIPanelVisiable(engine::GameObject* panel, bool visible) const;
};
