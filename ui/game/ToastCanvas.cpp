/*
 * Shows a short message on a canvas that outlives scene loads.
 */
#include "ui/game/ToastCanvas.h"

#include "engine/routine/Seconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

ToastCanvas::ToastCanvas(const ToastCanvas& other) : engine::Cloneable<ToastCanvas>(other) {
  engine::CopyReferences(*this, other);
}

void ToastCanvas::Awake() {
  engine::KeepAcrossLoads(gameObject());
  Instance = this;
}

void ToastCanvas::OnDestroy() {
  // A canvas that is no longer the current one must not clear its successor.
  if (Instance == this) Instance = nullptr;
}

void ToastCanvas::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void ToastCanvas::Show(const std::string& str, float time) {
  if (ToastText != nullptr) ToastText->SetText(str);
  if (Toast != nullptr) Toast->SetActive(true);
  // Counts running countdowns: with two-second toasts at 0 s and 1 s, the first ends with one
  // left, so the box hides at 3 s.
  ++ShowCounter;
  StartRoutine(CountDown(time));
}

engine::Routine ToastCanvas::CountDown(float time) {
  co_await engine::Seconds(time);
  --ShowCounter;
  if (ShowCounter == 0 && Toast != nullptr) Toast->SetActive(false);
}
