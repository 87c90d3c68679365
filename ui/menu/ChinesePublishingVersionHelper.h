#pragma once
// Keeps a list of scene objects switched off, every frame: a build for a market that must
// not show them (a store link, a rating button) lists them here, and the scene never shows
// them however the rest of the game switches them.
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class ChinesePublishingVersionHelper : public engine::Cloneable<ChinesePublishingVersionHelper> {
 public:
  std::vector<engine::GameObject*> InvalidObjectsInChinesePublishingVersion;

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&ChinesePublishingVersionHelper::InvalidObjectsInChinesePublishingVersion);
};
