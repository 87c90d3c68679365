/*
 * Turns the override, the program's folder and the source tree into an ordered list of candidate
 * folders and picks the first that exists. Places builds the list, Found probes it and Missing
 * puts the same folders into words. Only the program's folder is remembered between searches, so
 * each Found looks at the disk again.
 */
#include "engine/resources/ResourceSearch.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The running program's folder; asked once, as it cannot change while the process runs.
const fs::path& ProgramDir() {
  static const fs::path dir = [] {
    char* base = SDL_GetBasePath();
    // An empty path makes Places leave out both folders that depend on the program's location.
    if (base == nullptr) return fs::path();
    fs::path found(base);
    SDL_free(base);
    return found;
  }();
  return dir;
}

}  // namespace

ResourceSearch::ResourceSearch(std::string overrideDir, fs::path programDir, fs::path sourceTree)
    : override_(std::move(overrideDir)), programDir_(std::move(programDir)), sourceTree_(std::move(sourceTree)) {}

ResourceSearch ResourceSearch::ForThisProgram() {
  const char* set = std::getenv(kVariable);
  return ResourceSearch(set != nullptr ? set : "", ProgramDir(), HOOKLINE_RESOURCE_DIR);
}

std::vector<fs::path> ResourceSearch::Places() const {
  // The override stands alone: when its folder does not exist, Found gives nothing instead of
  // falling back to the other places.
  if (!override_.empty()) return {fs::path(override_)};
  std::vector<fs::path> places;
  if (!programDir_.empty()) {
    places.push_back((programDir_ / "resources").lexically_normal());
    // The ".." is resolved by text, without the disk: "/opt/game/bin/" gives
    // "/opt/game/share/hookline".
    places.push_back((programDir_ / ".." / "share" / "hookline").lexically_normal());
  }
  if (!sourceTree_.empty()) places.push_back(sourceTree_);
  return places;
}

std::optional<fs::path> ResourceSearch::Found() const {
  std::error_code error;
  for (const fs::path& place : Places()) {
    if (fs::is_directory(place, error)) return place;
  }
  return std::nullopt;
}

std::string ResourceSearch::Missing() const {
  if (!override_.empty()) {
    return "the resources folder " + override_ + " named by " + kVariable + " does not exist";
  }
  std::string searched;
  for (const fs::path& place : Places()) searched += (searched.empty() ? "" : ", ") + place.string();
  return "no resources folder found (searched " + searched + "); set " + kVariable + " to the folder";
}

}  // namespace engine
