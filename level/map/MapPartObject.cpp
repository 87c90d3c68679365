/*
 * Gives typed access to an object's settings. The public getters all go through Get, which takes
 * the wanted type from the fallback.
 */
#include "level/map/MapPartObject.h"

namespace {

template <typename T>
T Get(const MapPartObject& object, std::string_view name, T fallback) {
  const auto found = object.Properties.find(name);
  if (found == object.Properties.end()) return fallback;
  // The stored type must match exactly, with no conversion between numbers: a setting held as int
  // 2 and asked for with Float gives the fallback, not 2.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : fallback;
}

}  // namespace

int MapPartObject::Int(std::string_view name, int fallback) const { return Get(*this, name, fallback); }
float MapPartObject::Float(std::string_view name, float fallback) const { return Get(*this, name, fallback); }
bool MapPartObject::Bool(std::string_view name, bool fallback) const { return Get(*this, name, fallback); }
std::string MapPartObject::Text(std::string_view name, std::string_view fallback) const {
  // The fallback becomes a std::string first, because that is the type the value is stored as.
  return Get(*this, name, std::string(fallback));
}
engine::Vec2 MapPartObject::Pair(std::string_view name, engine::Vec2 fallback) const {
  return Get(*this, name, fallback);
}
int MapPartObject::ObjectId(std::string_view name) const { return Get(*this, name, MapObjectRef{}).Id; }
