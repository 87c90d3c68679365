#pragma once
// The ball's small level (BallWorld) with map parts in it: objects described as a map part
// describes them, built by the registered builders into a part template, linked and
// instantiated, as the map assembly does. The wall clock is virtual and follows the frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/system/Clock.h"
#include "gameplay/BallWorld.h"
#include "level/map/MapObjectBuilders.h"
#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartObject.h"
#include "level/map/builders/MapObjectLooks.h"
#include "level/map/builders/RegisterMapObjectBuilders.h"

namespace objectstest {

using engine::GameObject;
using engine::Vec2;
using Events = MessageSystemEvents;

// One object of a part, with its settings.
inline MapPartObject Object(int id, std::string className, MapShape shape, Vec2 position, Vec2 size = {},
                            std::map<std::string, MapPartValue, std::less<>> properties = {}) {
  MapPartObject object;
  object.Id = id;
  object.Class = std::move(className);
  object.Shape = shape;
  object.Position = position;
  object.Size = size;
  object.Properties = std::move(properties);
  return object;
}

// The object as a loaded part holds it: every setting the file leaves out carries the
// catalog's default.
inline MapPartObject WithDefaults(MapPartObject object) {
  if (const MapClassSpec* spec = MapPartCatalog::Find(object.Class)) {
    for (const MapPropertySpec& property : spec->Properties) {
      if (property.Default && !object.Properties.count(property.Name))
        object.Properties[property.Name] = *property.Default;
    }
  }
  return object;
}

// The catalog's default of a setting, so that tests compare with the catalog, not a copy.
template <class T>
T CatalogDefault(std::string_view className, std::string_view property) {
  const MapClassSpec* spec = MapPartCatalog::Find(className);
  const MapPropertySpec* found = spec != nullptr ? spec->FindProperty(property) : nullptr;
  if (found == nullptr || !found->Default) {
    ADD_FAILURE() << className << "." << property << " has no default in the catalog";
    return T{};
  }
  return std::get<T>(*found->Default);
}

class ObjectWorld : public gameplaytest::BallWorld {
 protected:
  void SetUp() override {
    BallWorld::SetUp();
    engine::PhysicsLayers::Reset();
    ASSERT_TRUE(engine::Clock::SetVirtualStart("2026-06-01T12:00:00"));
    engine::Clock::SetVirtual(true);
    MapObjectBuilders::Clear();
    RegisterMapObjectBuilders(looks);
  }
  void TearDown() override {
    BallWorld::TearDown();
    MapObjectBuilders::Clear();
    engine::PhysicsLayers::Reset();
    engine::Clock::SetVirtual(false);
  }

  // The part's template: every object built by its class's builder, then the links run.
  GameObject& PartTemplate(const std::vector<MapPartObject>& objects, const std::string& name = "MapPart-T") {
    GameObject& root = GameObject::CreateTemplate(name);
    MapBuildContext context;
    context.partRoot = &root;
    for (const MapPartObject& object : objects) {
      const MapObjectBuilders::Builder* build = MapObjectBuilders::Find(object.Class);
      if (build == nullptr) {
        ADD_FAILURE() << "no builder for " << object.Class;
        continue;
      }
      if (GameObject* made = (*build)(object, context)) context.objectsById[object.Id] = made;
    }
    for (const auto& link : context.links) link(context);
    return root;
  }
  // A live copy of the part with its origin at `origin`.
  static GameObject& Place(const GameObject& part, Vec2 origin) {
    GameObject& live = engine::Instantiate(part);
    live.transform().SetPosition(origin);
    return live;
  }
  GameObject& Part(const std::vector<MapPartObject>& objects, Vec2 origin = {0, 0}) {
    return Place(PartTemplate(objects), origin);
  }
  // The first object of the live part with that component.
  template <class T>
  static T& Find(const GameObject& part) {
    T* found = part.GetComponentInChildren<T>(true);
    if (found == nullptr) throw std::runtime_error("the part has no such component");
    return *found;
  }

  // A free ball at `position` moving at `velocity`; without gravity unless asked.
  Ball& FreeBall(Vec2 position, Vec2 velocity, bool withGravity = false) {
    Ball& made = MakeBall(position, !withGravity);
    body().SetVelocity(velocity);
    return made;
  }
  // Frames until `done` holds (at most `limit`); whether it did.
  bool RunUntil(const std::function<bool()>& done, int limit = 240) { return loop->RunUntil(done, limit); }

  MapObjectLooks looks;
};

}  // namespace objectstest
