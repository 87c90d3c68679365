/*
 * Lists the ids of the part files under the resource roots and checks parts in two ways.
 * CheckAllMapParts loads every listed part and gathers its problems, while CheckMapPartIds takes
 * ids from its caller and asks only whether a file exists, without reading it.
 */
#include "level/map/MapPartValidator.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/resources/Resources.h"
#include "level/map/MapPartFile.h"

namespace {

namespace fs = std::filesystem;

// Numbers by value, then everything else by text, so "2" < "10" < "boss".
bool NaturalLess(const std::string& a, const std::string& b) {
  const auto number = [](const std::string& s) {
    return !s.empty() && s.size() < 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool na = number(a);
  const bool nb = number(b);
  if (na != nb) return na;
  // Digits are compared without conversion: 2 is shorter than 10, so it comes first, and equal
  // lengths fall to the text order below.
  if (na && a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

std::vector<std::string> ListMapPartIds() {
  // A set, so a part present in several roots is listed once.
  std::set<std::string> ids;
  std::error_code error;
  for (const fs::path& root : engine::Resources::Roots()) {
    const fs::path folder = root / "MapParts";
    if (!fs::is_directory(folder, error)) continue;
    // Failures land in error instead of being thrown; a folder that cannot be read ends its own
    // walk and the next root is tried.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file(error) && it->path().extension() == ".json") ids.insert(it->path().stem().string());
    }
  }
  std::vector<std::string> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end(), NaturalLess);
  return sorted;
}

std::vector<MapPartProblem> CheckAllMapParts() {
  std::vector<MapPartProblem> problems;
  for (const std::string& id : ListMapPartIds()) {
    MapPartFile::Result result = MapPartFile::LoadId(id);
    problems.insert(problems.end(), result.Problems.begin(), result.Problems.end());
  }
  return problems;
}

std::vector<MapPartProblem> CheckMapPartIds(const std::vector<std::string>& ids) {
  std::vector<MapPartProblem> problems;
  std::set<std::string> seen;
  for (const std::string& id : ids) {
    if (!seen.insert(id).second) continue;
    const std::string path = std::string(MapPartFile::Folder) + id;
    // Tested before the lookup, which would otherwise search for a bare .json name.
    if (id.empty()) {
      problems.push_back({MapPartFile::Folder, 0, "an empty map-part id"});
    } else if (!engine::Resources::FindFile(path, {".json"})) {
      problems.push_back(
          {path + ".json", 0, "map part \"" + id + "\" is named by a level but no resource folder has it"});
    }
  }
  return problems;
}
