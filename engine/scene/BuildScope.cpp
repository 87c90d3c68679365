/*
 * Ties a SceneRuntime build to a C++ scope, so an early return still ends it.
 */
#include "engine/scene/BuildScope.h"

#include "engine/scene/SceneRuntime.h"

namespace engine {

BuildScope::BuildScope() { SceneRuntime::BeginBuild(); }
BuildScope::~BuildScope() { SceneRuntime::EndBuild(); }

}  // namespace engine
