/*
 * Sizes the hook flash to its node and removes it when its animation reaches the end mark.
 */
#include "gameplay/NodeEffectOnConnect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

void NodeEffectOnConnect::Init(int nodeSize) {
  if (SpriteRendererRef == nullptr) return;
  float bySize = 1.0f;
  if (nodeSize == 2) bySize = 1.5f;
  if (nodeSize == 3) bySize = 2.0f;
  // Gives 0.25, 0.375 and 0.5 for sizes 1 to 3; any other size counts as 1.
  SpriteRendererRef->transform().SetLocalScale(0.25f * bySize);
}

void NodeEffectOnConnect::Destroy() { engine::Destroy(gameObject()); }

void NodeEffectOnConnect::OnAnimationMark(std::string_view mark) {
  if (mark == kDestroyMark) Destroy();
}

void NodeEffectOnConnect::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
