/*
 * Gives the builders one way to read an object's settings, report a problem and create the object
 * in the scene. The typed readers all go through Value, which looks at the object first and then
 * at the catalog, and they treat a value of the wrong type like a missing one. Create puts the
 * object under the part's root and lists it by id, which is what lets links between objects be
 * resolved later. It holds references to the object and the context, so both must outlive it.
 */
#include "level/map/builders/MapObjectSetup.h"

#include "core/Log.h"
#include "engine/scene/GameObject.h"
#include "level/map/MapPartCatalog.h"

// Returns a pointer into the object's properties or the catalog's default, not a copy; null means
// that neither has the setting.
const MapPartValue* MapObjectSetup::Value(std::string_view name) const {
  const auto found = object_.Properties.find(name);
  if (found != object_.Properties.end()) return &found->second;
  const MapClassSpec* spec = MapPartCatalog::Find(object_.Class);
  const MapPropertySpec* property = spec != nullptr ? spec->FindProperty(name) : nullptr;
  return property != nullptr && property->Default ? &*property->Default : nullptr;
}

float MapObjectSetup::Float(std::string_view name, float fallback) const {
  const MapPartValue* value = Value(name);
  if (value == nullptr) return fallback;
  if (const float* f = std::get_if<float>(value)) return *f;
  // A whole number given for a float setting is accepted, so 2 reads as 2.0.
  if (const int* i = std::get_if<int>(value)) return static_cast<float>(*i);
  return fallback;
}

// Unlike Float this does not convert: a setting stored as 2.0 gives the fallback.
int MapObjectSetup::Int(std::string_view name, int fallback) const {
  const MapPartValue* value = Value(name);
  const int* i = value != nullptr ? std::get_if<int>(value) : nullptr;
  return i != nullptr ? *i : fallback;
}

std::string MapObjectSetup::Text(std::string_view name, std::string_view fallback) const {
  const MapPartValue* value = Value(name);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string(fallback);
}

std::optional<engine::Vec2> MapObjectSetup::Pair(std::string_view name) const {
  const MapPartValue* value = Value(name);
  const engine::Vec2* pair = value != nullptr ? std::get_if<engine::Vec2>(value) : nullptr;
  if (pair == nullptr) return std::nullopt;
  return *pair;
}

std::optional<int> MapObjectSetup::ObjectId(std::string_view name) const {
  const MapPartValue* value = Value(name);
  const MapObjectRef* ref = value != nullptr ? std::get_if<MapObjectRef>(value) : nullptr;
  // Id 0 stands for "no object", so it reads the same as a setting that is absent.
  if (ref == nullptr || ref->Id == 0) return std::nullopt;
  return ref->Id;
}

void MapObjectSetup::Problem(std::string_view what) const {
  const std::string part = context_.partRoot != nullptr ? context_.partRoot->name() : std::string("a map part");
  Log::e(part + ", object " + std::to_string(object_.Id) + " (" + object_.Class + "): " + std::string(what));
}

bool MapObjectSetup::HasArea() const {
  // Both sides must pass: 2.0 by 0 is refused. A NaN is refused too, as its comparison is false.
  if (object_.Size.x > 0.0f && object_.Size.y > 0.0f) return true;
  Problem("needs a width and a height above 0, has " + MapPartCatalog::ValueText(object_.Size) + "; not built");
  return false;
}

engine::GameObject* MapObjectSetup::Create() const {
  if (context_.partRoot == nullptr) {
    Problem("the build has no part root; not built");
    return nullptr;
  }
  // An unnamed object is called by its class, such as "Boss".
  const std::string& name = object_.Name.empty() ? object_.Class : object_.Name;
  engine::GameObject& made = engine::GameObject::Create(name, &context_.partRoot->transform());
  made.transform().SetLocalPosition(object_.Position);
  made.transform().SetLocalRotation(object_.Rotation);
  // Should two objects share an id, the later one takes the entry.
  context_.objectsById[object_.Id] = &made;
  return &made;
}
