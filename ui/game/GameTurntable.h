#pragma once
// The prize wheel's segment views: a title and a picture per segment, index for index with
// the wheel's TurntableItemConfigs. The win panel rewrites segments 0 and 3 (skins or the
// "x 5000" decoys) before each wheel is offered.
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
namespace Gyrodial {
class Gyrodial;
}  // namespace Gyrodial

// One segment's view.
struct GameTurntablePart {
  engine::ui::Label* PartTitle = nullptr;
  engine::ui::Image* PartImg = nullptr;

  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&GameTurntablePart::PartTitle, &GameTurntablePart::PartImg);
};

class GameTurntable : public engine::Cloneable<GameTurntable> {
 public:
  static constexpr int kSkinSegment = 0;
  static constexpr int kSecondSkinSegment = 3;

  std::vector<GameTurntablePart> GameTurntableParts;
  Gyrodial::Gyrodial* TurntableRef = nullptr;

  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&GameTurntable::GameTurntableParts, &GameTurntable::TurntableRef);
};
