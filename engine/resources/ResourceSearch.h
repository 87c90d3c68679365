#pragma once
// Where the program's own resources folder is, searched as an installed program does:
// $HOOKLINE_RESOURCES alone when it is set (the override), else a `resources` folder next to
// the program, then the install layout's `../share/hookline` beside the program's folder,
// then the source tree the program was built from (for developers). The first existing
// folder wins; when none exists, every place tried is named.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ResourceSearch {
 public:
  // overrideDir: the variable's value, empty when unset. programDir: the running program's
  // folder (empty when unknown). sourceTree: the resources folder of the build's source tree.
  ResourceSearch(std::string overrideDir, std::filesystem::path programDir, std::filesystem::path sourceTree);
  // The search of this process: its environment, SDL_GetBasePath() and the compiled-in tree.
  static ResourceSearch ForThisProgram();

  // The places in the order they are tried.
  std::vector<std::filesystem::path> Places() const;
  // The first place that is a folder; nothing when none is.
  std::optional<std::filesystem::path> Found() const;
  // One line for a failed search: what was searched and how to point the game elsewhere.
  std::string Missing() const;

  static constexpr const char* kVariable = "HOOKLINE_RESOURCES";

 private:
  std::string override_;
  std::filesystem::path programDir_;
  std::filesystem::path sourceTree_;
};

}  // namespace engine
