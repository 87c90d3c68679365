/*
 * Redirects a copied wheel's segment views and wheel reference through the clone map.
 */
#include "ui/game/GameTurntable.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/Gyrodial.h"

void GameTurntable::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
