#pragma once
// An animated dialog. Its root object carries an Animator with "Show" and "Hide" clips and
// an AniEvent; the "Hide" clip ends with the mark "aniBegin", and only then is the object
// made inactive, so it is hidden after its animation. The rating dialog derives from it.
#include <functional>

#include "engine/scene/Cloneable.h"

class Dialog : public engine::Cloneable<Dialog> {
 public:
  // Called once after the dialog has been hidden, then cleared.
  std::function<void()> OnDialogHideFinish;

  Dialog() = default;
  // A copy does not inherit the action set on the original.
  Dialog(const Dialog& other) : engine::Cloneable<Dialog>(other) {}

  void setDialogVisiable(bool visiable);

 private:
  void OnHidden();
};
