#include "level/map/builders/AccelerateAreaBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/AccelerateArea.h"
#include "level/map/builders/LaneArt.h"
#include "level/map/builders/MapObjectSetup.h"

engine::GameObject* AccelerateAreaBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                                 const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  if (!setup.HasArea()) return nullptr;
  engine::GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  auto& zone = made->AddComponent<engine::BoxCollider2D>();
  zone.SetSize(object.Size);
  zone.SetIsTrigger(true);
  made->AddComponent<AccelerateArea>();
  LaneArt::Build(*made, looks.accelerateArea, object.Size, looks.layer, looks.laneOrder);
  return made;
}
