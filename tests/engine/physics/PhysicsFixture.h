/*
 * Test bodies are built through the static helpers, moved by stepping a real main loop, and read
 * back from the engine or from recorder components. The engine, the physics layers, the gravity
 * and the log capture are global state, so the fixture resets the first three both before and
 * after a test. Recorders are ordinary components: the running frames call them, they store what
 * they saw, and the test reads that once stepping is over. Log lines are captured instead of
 * printed, so a test can check the messages its calls produced.
 */
#pragma once
// A clean engine and physics world for each test, a virtual 60 Hz frame loop (one fixed
// step per frame), and helpers to build bodies and to record contacts.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "support/EngineReset.h"

namespace physicstest {

using engine::GameObject;
using engine::Vec2;

// Every contact callback an object receives, with what it saw at that moment.
class ContactLog : public engine::Cloneable<ContactLog> {
 public:
  struct Entry {
    std::string what;   // "TriggerEnter", "TriggerExit", "CollisionEnter", "CollisionStay"
    std::string other;  // the other object's name
    std::int64_t frame = 0;
    // Box2D locks its world while it steps, and bodies can't be created or destroyed then. False
    // here means the callback ran outside the step.
    bool worldLocked = false;
    Vec2 relativeVelocity{};
    Vec2 ownVelocity{};
    Vec2 normal{};
    int points = 0;
  };

  // The hooks run after the entry is stored, so a hook that reads entries finds its own event last
  // in the list.
  std::function<void(ContactLog&, engine::Collider2D&)> onTriggerEnter;
  std::function<void(ContactLog&, const engine::Collision2D&)> onCollisionEnter;
  std::function<void(ContactLog&, const engine::Collision2D&)> onCollisionStay;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    Note("TriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(*this, other);
  }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Note("CollisionEnter", c);
    if (onCollisionEnter) onCollisionEnter(*this, c);
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override {
    Note("CollisionStay", c);
    if (onCollisionStay) onCollisionStay(*this, c);
  }

  int Count(std::string_view what) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.what == what; }));
  }
  // Gives the events in order as "what:other", for example "TriggerEnter:Zone". Stays are left out
  // because they can repeat for as long as a touch lasts, which would tie the expected list to the
  // number of steps.
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) {
      if (e.what != "CollisionStay") out.push_back(e.what + ":" + e.other);
    }
    return out;
  }
  // The result points into entries, so a later callback that grows the vector can leave it
  // dangling. Null means no such event was recorded.
  const Entry* First(std::string_view what) const {
    for (const Entry& e : entries) {
      if (e.what == what) return &e;
    }
    return nullptr;
  }

  std::vector<Entry> entries;

 private:
  // The name is copied as text, so the entry stays readable after the other object is destroyed.
  Entry Base(const char* what, engine::Collider2D& other) const {
    Entry e;
    e.what = what;
    e.other = other.gameObject().name();
    e.frame = engine::Time::frameCount();
    e.worldLocked = engine::PhysicsWorld::Instance().world().IsLocked();
    return e;
  }
  void Note(const char* what, engine::Collider2D& other) { entries.push_back(Base(what, other)); }
  void Note(const char* what, const engine::Collision2D& c) {
    Entry e = Base(what, c.collider());
    e.relativeVelocity = c.relativeVelocity();
    e.ownVelocity = c.ownVelocity();
    e.points = c.contactCount();
    // Without contact points there is nothing to read at index 0, and the normal stays zero.
    if (c.contactCount() > 0) e.normal = c.GetContact(0).normal;
    entries.push_back(e);
  }
};

// Runs an action in every FixedUpdate (forces, velocity records).
class FixedAction : public engine::Cloneable<FixedAction> {
 public:
  explicit FixedAction(std::function<void(FixedAction&)> action = {}) : action_(std::move(action)) {}
  void FixedUpdate() override {
    ++steps;
    if (action_) action_(*this);
  }
  int steps = 0;

 private:
  std::function<void(FixedAction&)> action_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Old log lines are thrown away before Reset, so anything Reset itself logs is still in the
  // capture when the test starts.
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::log::TakeCaptured();
    Reset();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  }
  void TearDown() override {
    Reset();
    engine::log::SetCapture(false);
  }
  // Gravity is put back here because tests change it freely and the setting outlives them.
  static void Reset() {
    testsupport::ResetEngine();
    engine::PhysicsLayers::Reset();
    engine::Physics2D::SetGravity(engine::Physics2D::kDefaultGravity);
  }

  // One frame: at 60 Hz with the default fixed step, exactly one physics step.
  void Steps(int count) { loop->RunFrames(count); }

  static GameObject& Body(const std::string& name, Vec2 position, engine::RigidbodyType2D type) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<engine::Rigidbody2D>().SetBodyType(type);
    return o;
  }
  // The Rigidbody2D is added before the collider, so the circle finds a body to join from the
  // start.
  static GameObject& Ball(const std::string& name, Vec2 position, float radius = 0.25f) {
    GameObject& o = Body(name, position, engine::RigidbodyType2D::Dynamic);
    o.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    return o;
  }
  // A static box without a Rigidbody2D (a collider with its own static body).
  static GameObject& Block(const std::string& name, Vec2 position, Vec2 size, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return o;
  }
  // Dereferences without a check: the object must have a Rigidbody2D, which one made by Block does
  // not.
  static engine::Rigidbody2D& RB(GameObject& o) { return *o.GetComponent<engine::Rigidbody2D>(); }

  static std::vector<std::string> Names(const std::vector<engine::Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const engine::Collider2D* c : colliders) names.push_back(c->gameObject().name());
    return names;
  }
  // All fragments must occur in the same line. A call takes the captured lines whether they match
  // or not, so put everything expected of one message into one call.
  static bool Logged(std::initializer_list<std::string_view> fragments) {
    for (const auto& line : engine::log::TakeCaptured()) {
      if (std::all_of(fragments.begin(), fragments.end(),
                      [&](std::string_view f) { return line.text.find(f) != std::string::npos; })) {
        return true;
      }
    }
    return false;
  }

  std::unique_ptr<engine::MainLoop> loop;
};

}  // namespace physicstest
