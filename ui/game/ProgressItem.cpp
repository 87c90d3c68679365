/*
 * Fills one level circle and runs the blink of the current level.
 */
#include "ui/game/ProgressItem.h"

#include "engine/routine/Seconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Kinds are compared as text, so any value but "1", "2" or "3" leaves all three badges hidden.
void ProgressItem::Show(int level, const std::string& kind, int current) {
  if (LevelIndex != nullptr) LevelIndex->SetText(std::to_string(level));
  SetActive(IconBoss, kind == "2");
  SetActive(IconCoin, kind == "1");
  SetActive(IconChest, kind == "3");
  // For level 5 of 5 this hides the centre (5 < 5 is false), and Blink then shows it.
  SetActive(InnerCircle, level < current);
  if (level == current) StartRoutine(Blink());
}

engine::Routine ProgressItem::Blink() {
  bool shown = true;
  SetActive(InnerCircle, shown);
  // An even number of changes ends on the starting state, shown.
  for (int change = 0; change < kBlinkChanges; ++change) {
    co_await engine::Seconds(kBlinkStep);
    shown = !shown;
    SetActive(InnerCircle, shown);
  }
}

void ProgressItem::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
