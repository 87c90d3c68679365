#pragma once
// Ready-made animator clips for dialogs and buttons, and animators that carry them. Interface
// animators run in real time, so a dialog shown while the game is paused still animates.
//   Show       scale 0.8 -> 1 with alpha 0 -> 1 in 0.2 s, mark "aniEnd" at the end
//   Hide       scale 1 -> 0.8 with alpha 1 -> 0 in 0.2 s, mark "aniBegin" at the end (the code
//              that hides the dialog waits for it)
//   FadeIn     alpha 0 -> 1 in 0.2 s, mark "aniEnd";  FadeOut alpha 1 -> 0, mark "aniBegin"
//   PointerDown scale 1 -> 0.95 in 0.05 s;  PointerUp 0.95 -> 1 in 0.1 s
// Alpha tracks go to the object's Tintable components: give a dialog a CanvasGroup so its whole
// branch fades.
#include "engine/anim/AnimationClip.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace engine::ui {

class UIAnimations {
 public:
  static constexpr float kDialogSeconds = 0.2f;
  static constexpr float kDialogStartScale = 0.8f;
  static constexpr float kPressedScale = 0.95f;

  static AnimationClip Show();
  static AnimationClip Hide();
  static AnimationClip FadeIn();
  static AnimationClip FadeOut();
  static AnimationClip PointerDown();
  static AnimationClip PointerUp();

  // An animator in real time with Show and Hide (and a CanvasGroup on the object if it has none).
  static Animator& AddDialogAnimator(GameObject& dialog);
  // An animator in real time with FadeIn and FadeOut (and a CanvasGroup if none).
  static Animator& AddFadeAnimator(GameObject& object);
  // An animator in real time with PointerDown and PointerUp.
  static Animator& AddPressAnimator(GameObject& button);
};

}  // namespace engine::ui
