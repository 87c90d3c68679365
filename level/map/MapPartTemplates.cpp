#include "level/map/MapPartTemplates.h"

#include <exception>
#include <string>

#include "core/Log.h"
#include "engine/scene/GameObject.h"
#include "level/MapPart.h"
#include "level/map/MapObjectBuilders.h"
#include "level/map/MapPartFile.h"

namespace {

// The cache of the loaded scene. Cleared by the cache's own destructor, which runs when a
// scene load (or the final unload) frees its object, so it never points at a freed cache.
MapPartTemplates* current = nullptr;

std::string Where(const MapPartFile& file, int objectId) {
  return file.FileName + ": object " + std::to_string(objectId);
}

// A builder or link is game code running on designer data: whatever it throws is reported
// with the part and the object and the rest of the part is still built.
template <class Fn>
void Guarded(const std::string& where, const Fn& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::e(where + ": building failed: " + e.what());
  } catch (...) {
    Log::e(where + ": building failed");
  }
}

}  // namespace

MapPartTemplates::~MapPartTemplates() {
  if (current == this) current = nullptr;
}

MapPartTemplates& MapPartTemplates::Current() {
  if (current == nullptr || current->gameObject().isDestroyed()) {
    engine::GameObject& holder = engine::GameObject::CreateTemplate(kObjectName);
    current = &holder.AddComponent<MapPartTemplates>();
  }
  return *current;
}

MapPart* MapPartTemplates::Get(std::string_view id) {
  MapPartTemplates& cache = Current();
  if (auto it = cache.templates_.find(id); it != cache.templates_.end()) return it->second;
  MapPartFile::Result loaded = MapPartFile::LoadId(id);
  if (!loaded) {
    for (const MapPartProblem& problem : loaded.Problems) Log::e(problem.Format());
    Log::e("Map part \"" + std::string(id) + "\" cannot be loaded; levels naming it leave it out");
    cache.templates_.emplace(std::string(id), nullptr);
    return nullptr;
  }
  return &cache.Build(*loaded.Part, id);
}

MapPart* MapPartTemplates::Find(std::string_view id) {
  auto it = templates_.find(id);
  return it == templates_.end() ? nullptr : it->second;
}

MapPart& MapPartTemplates::Build(const MapPartFile& file, std::string_view id) {
  engine::GameObject& root = engine::GameObject::CreateTemplate(kRootPrefix + std::string(id), &transform());
  MapPart& part = root.AddComponent<MapPart>();
  part.Height = file.Height;
  BuildObjects(file, root);
  templates_.insert_or_assign(std::string(id), &part);
  return part;
}

void MapPartTemplates::BuildObjects(const MapPartFile& file, engine::GameObject& root) {
  MapBuildContext context;
  context.partRoot = &root;
  for (const MapPartObject& object : file.Objects) {
    const MapObjectBuilders::Builder* builder = MapObjectBuilders::Find(object.Class);
    if (builder == nullptr) {
      ReportMissingBuilder(file, object.Class, object.Id);
      continue;
    }
    Guarded(Where(file, object.Id), [&] {
      if (engine::GameObject* made = (*builder)(object, context)) context.objectsById[object.Id] = made;
    });
  }
  // A link may leave another link; the list is walked by index so those run too.
  for (std::size_t i = 0; i < context.links.size(); ++i) {
    const auto link = context.links[i];  // a copy: adding links may move the list
    Guarded(file.FileName + ": a link between objects", [&] { link(context); });
  }
}

void MapPartTemplates::ReportMissingBuilder(const MapPartFile& file, const std::string& className, int objectId) {
  if (!classesWithoutBuilder_.insert(className).second) return;
  Log::e(Where(file, objectId) + ": nothing builds class " + className +
         " yet; objects of that class are left out of this scene's maps");
}
