/*
 * Keeps one program-wide table from object class name to builder, which stays filled until Clear.
 */
#include "level/map/MapObjectBuilders.h"

namespace {
std::map<std::string, MapObjectBuilders::Builder, std::less<>>& Registry() {
  // Created on first use, so a registration cannot come too early. std::less<> lets Find search by
  // string_view without building a string.
  static std::map<std::string, MapObjectBuilders::Builder, std::less<>> builders;
  return builders;
}
}  // namespace

void MapObjectBuilders::Register(std::string className, Builder builder) {
  Registry()[std::move(className)] = std::move(builder);
}

const MapObjectBuilders::Builder* MapObjectBuilders::Find(std::string_view className) {
  auto it = Registry().find(className);
  // Points into the table, so it must not be kept past Clear.
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> MapObjectBuilders::RegisteredClasses() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Registry()) names.push_back(name);
  return names;
}

void MapObjectBuilders::Clear() { Registry().clear(); }
