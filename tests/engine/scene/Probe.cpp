/*
 * Redirects a copied probe's partner to its counterpart in the copy.
 */
#include "RuntimeFixture.h"
#include "engine/scene/CloneMap.h"

namespace hooktest {

void Probe::RemapReferences(const engine::CloneMap& map) { map.Remap(partner); }

}  // namespace hooktest
