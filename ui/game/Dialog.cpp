/*
 * Shows a dialog at once but hides it in two steps: the trigger starts the animation, and the
 * AniEvent's mark then switches the object off and runs the stored finish action.
 */
#include "ui/game/Dialog.h"

#include "core/AniEvent.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

void Dialog::setDialogVisiable(bool visiable) {
  auto* animator = GetComponent<engine::Animator>();
  if (visiable) {
    gameObject().SetActive(true);
    if (animator != nullptr) animator->SetTrigger("Show");
    return;
  }
  if (animator != nullptr) animator->SetTrigger("Hide");
  if (auto* marks = GetComponent<AniEvent>()) marks->OnAniBegin = [this] { OnHidden(); };
}

void Dialog::OnHidden() {
  gameObject().SetActive(false);
  if (!OnDialogHideFinish) return;
  // Cleared before the call, so the action may set a new one.
  std::function<void()> action = std::move(OnDialogHideFinish);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  OnDialogHideFinish = nullptr;
  action();
}
