/*
 * Builds short scale and alpha clips and puts them on an object's Animator under fixed names. The
 * Add functions find or create the Animator, and for clips with alpha a CanvasGroup too, then
 * register a matching pair of clips. Nothing is played here: the caller gets the Animator back and
 * starts a clip by name.
 */
#include "engine/ui/UIAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;

Animator& RealTimeAnimator(GameObject& object) {
  Animator* animator = object.GetComponent<Animator>();
  if (animator == nullptr) animator = &object.AddComponent<Animator>();
  // Set on an Animator that was already there as well, so adding these clips changes the clock of
  // the whole component.
  animator->SetUnscaledTime(true);
  return *animator;
}

void EnsureGroup(GameObject& object) {
  if (object.GetComponent<CanvasGroup>() == nullptr) object.AddComponent<CanvasGroup>();
}

}  // namespace

AnimationClip UIAnimations::Show() {
  const float t = kDialogSeconds;
  const Vec2 from{kDialogStartScale, kDialogStartScale};
  // OutQuad starts fast and settles gently. Halfway through its time it has covered 0.75 of the
  // way, which is scale 0.95 between 0.8 and 1.
  return AnimationClip("Show")
      .Scale({{0.0f, from, Ease::OutQuad}, {t, {1.0f, 1.0f}}})
      .Alpha({{0.0f, 0.0f}, {t, 1.0f}})
      .Mark(t, "aniEnd");
}

AnimationClip UIAnimations::Hide() {
  const float t = kDialogSeconds;
  const Vec2 to{kDialogStartScale, kDialogStartScale};
  // InQuad is OutQuad reversed in time, so the scale retraces Show backwards. Hide begins at the
  // scale and alpha where Show ends, so playing it after a finished Show makes no jump.
  return AnimationClip("Hide")
      .Scale({{0.0f, {1.0f, 1.0f}, Ease::InQuad}, {t, to}})
      .Alpha({{0.0f, 1.0f}, {t, 0.0f}})
      .Mark(t, "aniBegin");
}

AnimationClip UIAnimations::FadeIn() {
  return AnimationClip("FadeIn").Alpha({{0.0f, 0.0f}, {kDialogSeconds, 1.0f}}).Mark(kDialogSeconds, "aniEnd");
}

AnimationClip UIAnimations::FadeOut() {
  return AnimationClip("FadeOut").Alpha({{0.0f, 1.0f}, {kDialogSeconds, 0.0f}}).Mark(kDialogSeconds, "aniBegin");
}

AnimationClip UIAnimations::PointerDown() {
  return AnimationClip("PointerDown").Scale({{0.0f, {1.0f, 1.0f}}, {kPressSeconds, {kPressedScale, kPressedScale}}});
}

AnimationClip UIAnimations::PointerUp() {
  // Starts at the scale PointerDown ends on, so the two join without a step after a full press.
  return AnimationClip("PointerUp")
      .Scale({{0.0f, {kPressedScale, kPressedScale}, Ease::OutQuad}, {kReleaseSeconds, {1.0f, 1.0f}}});
}

Animator& UIAnimations::AddDialogAnimator(GameObject& dialog) {
  EnsureGroup(dialog);
  Animator& animator = RealTimeAnimator(dialog);
  animator.AddClip("Show", Show());
  animator.AddClip("Hide", Hide());
  return animator;
}

Animator& UIAnimations::AddFadeAnimator(GameObject& object) {
  EnsureGroup(object);
  Animator& animator = RealTimeAnimator(object);
  animator.AddClip("FadeIn", FadeIn());
  animator.AddClip("FadeOut", FadeOut());
  return animator;
}

Animator& UIAnimations::AddPressAnimator(GameObject& button) {
  // No CanvasGroup is needed, as the press clips have no alpha track.
  Animator& animator = RealTimeAnimator(button);
  animator.AddClip("PointerDown", PointerDown());
  animator.AddClip("PointerUp", PointerUp());
  return animator;
}

}  // namespace engine::ui
