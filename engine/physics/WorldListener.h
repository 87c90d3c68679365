#pragma once
// Box2D's callbacks, with the world locked: contacts are only recorded (for delivery after
// the step), and joints or fixtures Box2D destroys with a body are let go by their components.
#include <box2d/b2_world_callbacks.h>

namespace engine {

class ContactDispatcher;

class WorldListener final : public b2ContactListener, public b2DestructionListener {
 public:
  explicit WorldListener(ContactDispatcher& contacts) : contacts_(&contacts) {}

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

 private:
  ContactDispatcher* contacts_;
};

}  // namespace engine
