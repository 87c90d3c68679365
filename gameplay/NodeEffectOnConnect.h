#pragma once
// The short flash a node plays when the ball hooks it, sized after the node. Its animation
// calls Destroy (the mark "Destroy") when it is over.
#include <string_view>

#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class SpriteRenderer;
}  // namespace engine

class NodeEffectOnConnect : public engine::Cloneable<NodeEffectOnConnect>, public engine::AnimationMarkReceiver {
 public:
  static constexpr std::string_view kDestroyMark = "Destroy";

  engine::SpriteRenderer* SpriteRendererRef = nullptr;

  void Init(int nodeSize);
  // Ends the flash: its own scene object goes.
  void Destroy();
  void OnAnimationMark(std::string_view mark) override;
  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&NodeEffectOnConnect::SpriteRendererRef);
};
