/*
 * Records Box2D's contact reports as plain events and turns them into component callbacks once the
 * step is over. Begin and End store what happens during a step in pending_ and anything else in
 * held_; CollectStays adds the pairs still touching. Deliver drops events that cancel or repeat
 * each other, then sends the held ones, the step's own and the stays, in that order. Events hold
 * raw collider pointers, so Forget has to run before a collider's memory goes.
 */
#include "engine/physics/ContactDispatcher.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>
#include <string>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

using Kind = ContactEvent::Kind;

Collider2D* ColliderOf(b2Fixture* fixture) { return FromUserData<Collider2D>(fixture->GetUserData().pointer); }

bool Usable(const Collider2D& c) {
  return !c.isDestroyed() && c.isActiveAndEnabled() && c.gameObject().activeInHierarchy();
}

// Meant for exits only: whatever is not TriggerExit is taken as the end of a collision.
Kind EnterOf(Kind exit) { return exit == Kind::TriggerExit ? Kind::TriggerEnter : Kind::CollisionEnter; }

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::TriggerEnter:
      return "OnTriggerEnter2D";
    case Kind::TriggerExit:
      return "OnTriggerExit2D";
    case Kind::CollisionEnter:
      return "OnCollisionEnter2D";
    case Kind::CollisionStay:
      return "OnCollisionStay2D";
    default:
      return "contact";
  }
}

template <class Fn>
void Guarded(Component& component, Kind kind, const Fn& fn) {
  // A throwing callback is logged and the next component still gets its turn. An exception let
  // through would also leave delivering_ set, and later Deliver calls would return at once.
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error(std::string(NameOf(kind)) + " of a component on '" + component.gameObject().Path() +
               "' failed: " + e.what());
  } catch (...) {
    log::Error(std::string(NameOf(kind)) + " of a component on '" + component.gameObject().Path() + "' failed");
  }
}

}  // namespace

// During the step: the velocity the body began the step with, so a contact that Box2D finds
// late in the step (a fast ball's time of impact) reports the same as one found early.
Vec2 ContactDispatcher::VelocityOf(b2Body& body, bool stepping) {
  const auto* rigidbody = FromUserData<Rigidbody2D>(body.GetUserData().pointer);
  if (stepping && rigidbody != nullptr) return rigidbody->stepStartVelocity_;
  return FromB2(body.GetLinearVelocity());
}

bool ContactDispatcher::Describe(b2Contact& contact, Kind kind, ContactEvent& e) const {
  e.a = ColliderOf(contact.GetFixtureA());
  e.b = ColliderOf(contact.GetFixtureB());
  // A fixture without a collider in its user data yields no event.
  if (e.a == nullptr || e.b == nullptr) return false;
  const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
  // Callers pass collision kinds; one sensor on either side makes the event a trigger one. Stays
  // need no such case, as CollectStays skips sensors.
  if (trigger && kind == Kind::CollisionEnter) kind = Kind::TriggerEnter;
  if (trigger && kind == Kind::CollisionExit) kind = Kind::TriggerExit;
  e.kind = kind;
  e.velocityA = VelocityOf(*contact.GetFixtureA()->GetBody(), stepping_);
  e.velocityB = VelocityOf(*contact.GetFixtureB()->GetBody(), stepping_);
  e.pointCount = 0;
  if (!trigger && contact.IsTouching()) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    e.normal = FromB2(manifold.normal);
    // Two is the size of the event's point arrays. Triggers and ended contacts keep a count of 0.
    e.pointCount = std::min(contact.GetManifold()->pointCount, 2);
    for (int i = 0; i < e.pointCount; ++i) {
      const auto slot = static_cast<std::size_t>(i);
      e.points[slot] = FromB2(manifold.points[slot]);
      e.separations[slot] = manifold.separations[slot];
    }
  }
  return true;
}

// Box2D calls these with the world locked: record, nothing more.
void ContactDispatcher::Begin(b2Contact& contact) {
  ContactEvent e;
  if (Describe(contact, Kind::CollisionEnter, e)) Record(e);
}

void ContactDispatcher::End(b2Contact& contact) {
  ContactEvent e;
  if (Describe(contact, Kind::CollisionExit, e)) Record(e);
}

void ContactDispatcher::Record(const ContactEvent& e) { (stepping_ ? pending_ : held_).push_back(e); }

void ContactDispatcher::CollectStays(b2World& world) {
  for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    ContactEvent e;
    if (Describe(*c, Kind::CollisionStay, e)) stays_.push_back(e);
  }
}

// Handles a pair that ended between steps and began again in this one, as when a fixture is made
// anew while overlapping: TriggerExit in exits_ and TriggerEnter in pending_ both become None, and
// nobody hears of it. The break lets one exit cancel one enter. After a change of trigger flag the
// kinds differ, so both events stand.
void ContactDispatcher::CancelReentries() {
  for (ContactEvent& exit : exits_) {
    if (!exit.IsExit()) continue;
    for (ContactEvent& enter : pending_) {
      if (enter.kind == EnterOf(exit.kind) && enter.SamePair(exit)) {
        enter.kind = Kind::None;
        exit.kind = Kind::None;
        break;
      }
    }
  }
}

bool ContactDispatcher::BeganThisStep(const ContactEvent& stay) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const ContactEvent& e) { return e.kind == Kind::CollisionEnter && e.SamePair(stay); });
}

void ContactDispatcher::Deliver() {
  // A callback that leads back here must not start a second pass over the same lists.
  if (delivering_) return;
  delivering_ = true;
  exits_.swap(held_);  // what callbacks end now waits for the next step
  CancelReentries();
  // Runs after CancelReentries, so a pair whose enter was cancelled still gets its stay, while a
  // newly begun pair hears only the enter.
  for (ContactEvent& stay : stays_) {
    if (BeganThisStep(stay)) stay.kind = Kind::None;
  }
  // By index: a callback may forget events, never add to these lists.
  for (std::size_t i = 0; i < exits_.size(); ++i) Send(exits_[i]);
  for (std::size_t i = 0; i < pending_.size(); ++i) Send(pending_[i]);
  for (std::size_t i = 0; i < stays_.size(); ++i) Send(stays_[i]);
  exits_.clear();
  pending_.clear();
  stays_.clear();
  delivering_ = false;
}

void ContactDispatcher::Forget(const Collider2D& collider) {
  auto involves = [&](const ContactEvent& e) { return e.Involves(&collider); };
  for (auto* list : {&pending_, &held_, &exits_, &stays_}) {
    // While Deliver walks the lists, events are blanked rather than erased, which keeps its
    // indices and the reference held by Send valid. SendTo reads the kind anew for each component,
    // so a blanked event reaches no further ones.
    if (delivering_) {
      for (ContactEvent& e : *list) {
        if (involves(e)) e.kind = Kind::None;
      }
    } else {
      std::erase_if(*list, involves);
    }
  }
}

void ContactDispatcher::Send(const ContactEvent& e) {
  if (e.kind == Kind::None || e.kind == Kind::CollisionExit) return;  // collisions have no exit callback
  // Exits skip this test, since a collider that was just disabled must still report leaving its
  // triggers.
  if (!e.IsExit() && (!Usable(*e.a) || !Usable(*e.b))) return;
  // A destroyed side leaves silently: its memory goes at the frame's end, so whether a
  // second step came first would otherwise decide if the exit is heard.
  if (e.IsExit() && (e.a->isDestroyed() || e.b->isDestroyed())) return;
  for (const bool receiverIsA : {true, false}) {
    Collider2D& receiver = receiverIsA ? *e.a : *e.b;
    Collider2D& other = receiverIsA ? *e.b : *e.a;
    // Asked again for each side, because the first side's callbacks may have destroyed the second.
    if (receiver.isDestroyed()) continue;
    GameObject& object = receiver.gameObject();
    SendTo(object, receiver, other, e, receiverIsA);
    // A collider below its body's object: the body's object hears it too.
    Rigidbody2D* body = receiver.attachedRigidbody();
    // The comparison keeps a collider on the body's own object from being told twice.
    if (body != nullptr && &body->gameObject() != &object) SendTo(body->gameObject(), receiver, other, e, receiverIsA);
  }
}

void ContactDispatcher::SendTo(GameObject& object, Collider2D& receiver, Collider2D& other, const ContactEvent& e,
                               bool receiverIsA) {
  std::array<ContactPoint2D, 2> points{};
  // The event's normal points from A to B: with A below B it is (0, 1), so B receives (0, 1) and A
  // receives (0, -1).
  const Vec2 normal = receiverIsA ? -e.normal : e.normal;  // into the receiver
  for (std::size_t i = 0; i < static_cast<std::size_t>(e.pointCount); ++i) {
    points[i] = {e.points[i], normal, e.separations[i]};
  }
  const Collision2D collision(receiver, other, receiverIsA ? e.velocityA : e.velocityB,
                              receiverIsA ? e.velocityB : e.velocityA,
                              {points.data(), static_cast<std::size_t>(e.pointCount)});
  // Components added by a callback wait for the next event, while the second test in the loop
  // covers a list that shrinks.
  const std::size_t count = object.componentCount();
  for (std::size_t i = 0; i < count && i < object.componentCount(); ++i) {
    // Checked before each component, since the previous callback may have deactivated or destroyed
    // the object.
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    Component& c = object.GetComponentAt(i);
    if (c.isDestroyed() || !c.isAwake()) continue;
    Guarded(c, e.kind, [&] {
      switch (e.kind) {
        case Kind::TriggerEnter:
          c.OnTriggerEnter2D(other);
          break;
        case Kind::TriggerExit:
          c.OnTriggerExit2D(other);
          break;
        case Kind::CollisionEnter:
          c.OnCollisionEnter2D(collision);
          break;
        case Kind::CollisionStay:
          c.OnCollisionStay2D(collision);
          break;
        default:
          break;
      }
    });
  }
}

}  // namespace engine
