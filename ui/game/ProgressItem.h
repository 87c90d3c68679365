#pragma once
// One level circle of the win panel's progress strip: the number, the filled centre of a
// passed level and the badge of the level's kind. Copied from an inactive template for each
// level of the strip; every part but the number starts hidden.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

class ProgressItem : public engine::Cloneable<ProgressItem> {
 public:
  static constexpr float kBlinkStep = 0.5f;
  // Shown, hidden, shown, hidden, shown: four changes half a second apart, ending shown.
  static constexpr int kBlinkChanges = 4;

  engine::ui::Label* LevelIndex = nullptr;
  engine::GameObject* InnerCircle = nullptr;
  engine::GameObject* IconCoin = nullptr;
  engine::GameObject* IconChest = nullptr;
  engine::GameObject* IconBoss = nullptr;

  // Level `level` of kind `kind` (the level table's mode text) on a strip whose current level
  // is `current`: passed levels are filled, the current one blinks, the rest stay empty.
  void Show(int level, const std::string& kind, int current);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine Blink();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&ProgressItem::LevelIndex, &ProgressItem::InnerCircle, &ProgressItem::IconCoin,
                         &ProgressItem::IconChest, &ProgressItem::IconBoss);
};
