/*
 * Turns one animation mark into the destruction of the whole scene object, not just this
 * component.
 */
#include "core/AniEventForAutoDestroy.h"

#include "engine/scene/GameObject.h"

void AniEventForAutoDestroy::DestroySelf() { engine::Destroy(gameObject()); }

void AniEventForAutoDestroy::OnAnimationMark(std::string_view mark) {
  if (mark == "DestroySelf") DestroySelf();
}
