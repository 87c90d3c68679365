/*
 * Builds a static block or stone whose shape follows the map object, then gives it the bounciness
 * and friction of the looks and its sliding motion, if any. The size is checked before the object
 * is created. SetUpFallingLayer stands apart from building: it sets the collision rules of the
 * layer that smashed blocks fall on, for the whole game at once.
 */
#include "level/map/builders/ObstacleBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Obstacle.h"
#include "level/map/builders/MapObjectSetup.h"

namespace {

// Returns the collider by its base type, so that Build sets bounce and friction in one place for
// both shapes. A circle takes its radius from the width: 1.2 wide gives 0.6.
engine::Collider2D& AddShape(engine::GameObject& made, const MapPartObject& object, const MapObjectLooks& looks) {
  if (object.Shape == MapShape::Ellipse) {
    auto& circle = made.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(object.Size.x / 2.0f);
    PictureChild::AddFitted(made, "Display", looks.obstacle.round, object.Size, looks.layer, looks.blockOrder);
    return circle;
  }
  auto& box = made.AddComponent<engine::BoxCollider2D>();
  box.SetSize(object.Size);
  SlicedBlock::Build(made, looks.obstacle.block, object.Size, looks.layer, looks.blockOrder);
  return box;
}

// A velocity of 0 means a still obstacle, and MoveEdge is then not asked for. With a velocity but
// no edge there are no limits to slide between, so the problem is logged and the velocity put back
// to 0.
void ReadMotion(Obstacle& obstacle, const MapObjectSetup& setup) {
  obstacle.MoveVelocity = setup.Float("MoveVelocity");
  if (obstacle.MoveVelocity == 0.0f) return;
  if (const auto edge = setup.Pair("MoveEdge")) {
    obstacle.MoveEdge = *edge;
    return;
  }
  setup.Problem("MoveEdge is required when MoveVelocity is not 0; it stands still");
  obstacle.MoveVelocity = 0.0f;
}

}  // namespace

engine::GameObject* ObstacleBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                           const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  if (!setup.HasArea()) return nullptr;
  engine::GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  made->AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
  engine::Collider2D& shape = AddShape(*made, object, looks);
  shape.SetBounciness(looks.obstacle.bounciness);
  shape.SetFriction(looks.obstacle.friction);
  ReadMotion(made->AddComponent<Obstacle>(), setup);
  return made;
}

void ObstacleBuilder::SetUpFallingLayer(const MapObjectLooks& looks) {
  const int falling = engine::PhysicsLayers::Register(Obstacle::FallingLayerName);
  // A negative number is no layer, so there is nothing to set.
  if (falling < 0) return;
  // Every slot, named or not yet: a layer registered later ignores falling blocks too.
  for (int layer = 0; layer < engine::PhysicsLayers::kMaxLayers; ++layer) {
    // The loop also meets the falling layer itself, so falling blocks ignore one another too. The
    // flag is passed on as it is: with fallingHitsNothing false, the same loop turns these
    // collisions on.
    engine::PhysicsLayers::IgnoreLayerCollision(falling, layer, looks.obstacle.fallingHitsNothing);
  }
}
