/*
 * Redirects a copied finger hint's images through the clone map.
 */
#include "ui/game/FingerAni.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"

void FingerAni::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
