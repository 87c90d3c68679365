/*
 * Passes Box2D's callbacks on: contacts go to the dispatcher, while a joint or fixture that is
 * being destroyed finds its owning component through its user data and tells it to let go, if
 * there is one.
 */
#include "engine/physics/WorldListener.h"

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/DistanceJoint2D.h"

namespace engine {

void WorldListener::BeginContact(b2Contact* contact) { contacts_->Begin(*contact); }
void WorldListener::EndContact(b2Contact* contact) { contacts_->End(*contact); }

void WorldListener::SayGoodbye(b2Joint* joint) {
  if (auto* owner = FromUserData<DistanceJoint2D>(joint->GetUserData().pointer)) owner->JointLost();
}

void WorldListener::SayGoodbye(b2Fixture* fixture) {
  if (auto* owner = FromUserData<Collider2D>(fixture->GetUserData().pointer)) owner->FixtureLost();
}

}  // namespace engine
