#pragma once
// A button that plays a press: the interface's pointer down on its object fires
// "PointerDown" on the animator, pointer up fires "PointerUp". It hears the touches itself,
// beside the object's Button.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Animator;
class CloneMap;
}  // namespace engine

class GameMenuItem : public engine::Cloneable<GameMenuItem>, public engine::ui::PointerHandler {
 public:
  engine::Animator* AnimatorRef = nullptr;

  GameMenuItem() = default;
  GameMenuItem(const GameMenuItem& other)
      : engine::Cloneable<GameMenuItem>(other), engine::ui::PointerHandler(), AnimatorRef(other.AnimatorRef) {}

  void RemapReferences(const engine::CloneMap& map) override;
  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&GameMenuItem::AnimatorRef);
};
