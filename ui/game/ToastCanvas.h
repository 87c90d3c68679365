#pragma once
// The one toast of the game: a short text in a box for a few seconds. Its canvas lives
// across scene changes and is built by the boot only. The display time is game time, so a
// toast shown while the game is paused stays until play resumes.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

class ToastCanvas : public engine::Cloneable<ToastCanvas> {
 public:
  static inline ToastCanvas* Instance = nullptr;

  engine::GameObject* Toast = nullptr;
  engine::ui::Label* ToastText = nullptr;
  // Toasts whose display time has not run out yet.
  int ShowCounter = 0;

  ToastCanvas() = default;
  ToastCanvas(const ToastCanvas& other);

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // A second toast during a first replaces the text at once and keeps the box up until the
  // later of the two times has run out.
  void Show(const std::string& str, float time);

 private:
  engine::Routine CountDown(float time);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&ToastCanvas::Toast, &ToastCanvas::ToastText);
};
