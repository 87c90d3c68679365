#pragma once
// How a map part's objects become scene objects: one builder per object class ("Node",
// "Obstacle", "Coin", ...). The part's template builder makes an inert root holding the
// `MapPart` component, then calls the builder of each object's class to put the object under
// that root (as template objects: nothing wakes until the part is instantiated). Builders are
// registered once by the game scene's builder, with the look and tuning values of the scene.
//
// References between objects of one part (a boss and its acceleration lane) are made in a
// second pass: a builder may leave a Link that runs once every object of the part is built,
// with the part's objects by Tiled id.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/map/MapPartObject.h"

namespace engine {
class GameObject;
}

// What one part's build knows while it runs.
struct MapBuildContext {
  engine::GameObject* partRoot = nullptr;                    // the part's template root
  std::map<int, engine::GameObject*> objectsById;            // filled as objects are built
  std::vector<std::function<void(MapBuildContext&)>> links;  // run after the last object

  engine::GameObject* Find(int id) const {
    auto it = objectsById.find(id);
    return it == objectsById.end() ? nullptr : it->second;
  }
};

class MapObjectBuilders {
 public:
  // Builds `object` under context.partRoot and returns the object made (null: nothing made,
  // with the reason logged naming the part and the object id).
  using Builder = std::function<engine::GameObject*(const MapPartObject& object, MapBuildContext& context)>;

  // Registering a class again replaces its builder.
  static void Register(std::string className, Builder builder);
  static const Builder* Find(std::string_view className);
  static std::vector<std::string> RegisteredClasses();
  static void Clear();
};
