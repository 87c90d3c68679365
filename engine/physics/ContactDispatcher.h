#pragma once
// Contacts from Box2D's callbacks, held until they can reach components safely: after the
// step, when the world is unlocked, so a callback may create or destroy bodies.
//
// Order after a step: exits that happened outside it (a collider disabled, a body retyped
// or deactivated), then the step's own enters and exits as Box2D reported them, then
// OnCollisionStay2D for every touching pair that did not begin in this step. A pair that
// ended outside the step and touches again in it (a shape made anew, a body toggled) has
// not changed: neither its exit nor its new enter is delivered. Deactivating or disabling
// gives exits; destroying does not. Nothing reaches a destroyed or inactive object, and an
// enter or stay whose other side has gone since is dropped.
#include <vector>

#include "engine/physics/ContactEvent.h"

class b2Body;
class b2Contact;
class b2World;

namespace engine {

class Collider2D;
class GameObject;

class ContactDispatcher {
 public:
  void SetStepping(bool stepping) { stepping_ = stepping; }
  // Box2D's BeginContact and EndContact.
  void Begin(b2Contact& contact);
  void End(b2Contact& contact);
  // After the step: the touching pairs.
  void CollectStays(b2World& world);
  void Deliver();
  // The collider is being freed: none of its events may be delivered.
  void Forget(const Collider2D& collider);
  // Events waiting (tests).
  std::size_t waiting() const { return pending_.size() + held_.size(); }

 private:
  static Vec2 VelocityOf(b2Body& body, bool stepping);
  bool Describe(b2Contact& contact, ContactEvent::Kind kind, ContactEvent& event) const;
  void Record(const ContactEvent& event);
  void CancelReentries();
  bool BeganThisStep(const ContactEvent& stay) const;
  void Send(const ContactEvent& event);
  void SendTo(GameObject& object, Collider2D& receiver, Collider2D& other, const ContactEvent& event, bool receiverIsA);

  std::vector<ContactEvent> pending_;  // reported during the step
  std::vector<ContactEvent> held_;     // reported outside a step, for after the next one
  std::vector<ContactEvent> exits_;    // the held ones being delivered
  std::vector<ContactEvent> stays_;
  bool stepping_ = false;
  bool delivering_ = false;
};

}  // namespace engine
