/*
 * Holds the ordered list of layer names; a layer's rank is its index there. Changes to the list
 * raise a version number, by which holders of a cached rank can tell it is out of date. Lookups
 * are linear searches.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/system/Log.h"

namespace engine {
namespace {

struct Registry {
  std::vector<std::string> names{std::string(SortingLayers::kDefault)};
  std::set<std::string, std::less<>> reportedUnknown;
  std::uint32_t version = 1;
};

// Never destroyed: renderers freed by static destructors at exit may still ask for ranks.
Registry& registry() {
  static Registry* instance = new Registry();
  return *instance;
}

int IndexOf(std::string_view name) {
  const auto& names = registry().names;
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

// With Default and Ball known, the list Back, UI, Back gives Default, Back, UI, Ball: the repeat
// is skipped, Default is put first and Ball is appended.
void SortingLayers::SetOrder(const std::vector<std::string>& backToFront) {
  std::vector<std::string> order;
  for (const auto& name : backToFront) {
    if (std::find(order.begin(), order.end(), name) != order.end()) {
      log::Warn("sorting layer \"" + name + "\" is listed twice; its first place counts");
      continue;
    }
    order.push_back(name);
  }
  if (std::find(order.begin(), order.end(), kDefault) == order.end())
    order.insert(order.begin(), std::string(kDefault));
  for (const auto& known : registry().names) {
    if (std::find(order.begin(), order.end(), known) == order.end()) order.push_back(known);
  }
  registry().names = std::move(order);
  ++registry().version;
}

void SortingLayers::Add(std::string_view name) {
  if (IndexOf(name) >= 0) return;
  registry().names.emplace_back(name);
  // No existing rank moves, but a name that used to fall back to Default may now have its own.
  ++registry().version;
}

int SortingLayers::Rank(std::string_view name) {
  if (name.empty()) return IndexOf(kDefault);
  const int index = IndexOf(name);
  if (index >= 0) return index;
  auto& reported = registry().reportedUnknown;
  // Remembering the name keeps a lookup repeated every frame from flooding the log.
  if (reported.find(name) == reported.end()) {
    reported.emplace(name);
    log::Warn("sorting layer \"" + std::string(name) + "\" is unknown; drawn as \"Default\"");
  }
  return IndexOf(kDefault);
}

bool SortingLayers::Contains(std::string_view name) { return IndexOf(name) >= 0; }

const std::vector<std::string>& SortingLayers::Names() { return registry().names; }

std::uint32_t SortingLayers::Version() { return registry().version; }

void SortingLayers::Reset() {
  registry().names = {std::string(kDefault)};
  registry().reportedUnknown.clear();
  // Counts on instead of restarting, so a rank cached before the reset cannot match a later
  // version.
  ++registry().version;
}

}  // namespace engine
