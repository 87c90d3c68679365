#pragma once
// The loaded scene's map-part templates: each part file ("MapParts/<id>") becomes an inert
// template once per scene, the first time a level asks for it, and goes with the scene.
//
// A template is a root holding `MapPart` (its Height) and, below it, one object per object
// of the file, made by the builder registered for its class (MapObjectBuilders), then the
// builders' links. Nothing in a template wakes, has a body or hears the bus; the level's
// copies (Instantiate) do. A class without a builder is logged once per scene and skipped, so
// a part still loads while its objects are being written.
//
// The cache is this component, on an inert root object of the loaded scene; a scene load
// frees it with every template it holds.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Cloneable.h"

namespace engine {
class GameObject;
}
class MapPart;
class MapPartFile;

class MapPartTemplates : public engine::Cloneable<MapPartTemplates> {
 public:
  static constexpr const char* kObjectName = "MapPartTemplates";
  static constexpr const char* kRootPrefix = "MapPart_";

  MapPartTemplates() = default;
  // Copies share no templates (and the holder is a template itself, so none are made).
  MapPartTemplates(const MapPartTemplates& other) : engine::Cloneable<MapPartTemplates>(other) {}
  ~MapPartTemplates() override;

  // The loaded scene's cache, made on first use.
  static MapPartTemplates& Current();
  // The template of part `id` for the loaded scene, built on the first call; null when the
  // part cannot be loaded (every problem logged, once per scene).
  static MapPart* Get(std::string_view id);

  MapPart* Find(std::string_view id);
  // The template of `file` under this cache, named after `id`.
  MapPart& Build(const MapPartFile& file, std::string_view id);

 private:
  void BuildObjects(const MapPartFile& file, engine::GameObject& root);
  void ReportMissingBuilder(const MapPartFile& file, const std::string& className, int objectId);

  // Parts that failed to load stay here as null, so they are reported once.
  std::map<std::string, MapPart*, std::less<>> templates_;
  std::set<std::string, std::less<>> classesWithoutBuilder_;
};
