/*
 * Hands its whole scene object, not just itself, to the engine's keep list.
 */
#include "core/KeepAcrossScenes.h"

#include "engine/scene/GameObject.h"

void KeepAcrossScenes::Start() { engine::KeepAcrossLoads(gameObject()); }
