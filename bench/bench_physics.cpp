// The physics layer's own cost: one step of a busy level world through the engine (syncing
// transforms, writing poses back, delivering contacts) against one bare Box2D step of the
// same world, and the node search (OverlapCircleNonAlloc) over a screenful of colliders.
// Read the ratio of the first two: what our bookkeeping adds to Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"

namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;

class Listener : public engine::Cloneable<Listener> {
 public:
  void OnCollisionStay2D(const engine::Collision2D&) override { ++heard; }
  void OnTriggerEnter2D(engine::Collider2D&) override { ++heard; }
  long heard = 0;
};

GameObject& Make(const char* name, Vec2 at, RigidbodyType2D type, float radius) {
  GameObject& o = GameObject::Create(name);
  o.transform().SetPosition(at);
  o.AddComponent<engine::Rigidbody2D>().SetBodyType(type);
  o.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
  return o;
}

// A tall level: 40 nodes, 24 obstacles (a third of them moving), 12 trigger areas, the
// hooked ball, and 30 balls resting on a floor (contacts staying every step).
void BuildLevel() {
  engine::log::SetConsole(false);
  for (int i = 0; i < 40; ++i) {
    Make("Node", {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i) * 1.2f}, RigidbodyType2D::Static, 0.2f);
  }
  for (int i = 0; i < 24; ++i) {
    GameObject& o = GameObject::Create("Obstacle");
    o.transform().SetPosition({static_cast<float>(i % 3) - 1.0f, static_cast<float>(i) * 2.0f + 0.5f});
    o.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.3f});
  }
  for (int i = 0; i < 12; ++i) {
    GameObject& o = GameObject::Create("Area");
    o.transform().SetPosition({0, static_cast<float>(i) * 4.0f});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1, 1});
    box.SetIsTrigger(true);
  }
  GameObject& floor = GameObject::Create("Floor");
  floor.transform().SetPosition({0, -3});
  floor.AddComponent<engine::BoxCollider2D>().SetSize({40, 1});
  floor.AddComponent<Listener>();
  for (int i = 0; i < 30; ++i) Make("Rester", {static_cast<float>(i) - 15.0f, -2.3f}, RigidbodyType2D::Dynamic, 0.2f);
  GameObject& ball = Make("Ball", {1.5f, 0}, RigidbodyType2D::Dynamic, 0.15f);
  ball.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  ball.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 6});
  auto& joint = ball.AddComponent<engine::DistanceJoint2D>();
  joint.SetConnectedBody(GameObject::Find("Node")->GetComponent<engine::Rigidbody2D>());
  joint.SetDistance(1.5f);
  engine::Physics2D::Simulate(1.0f / 60);  // settle the first contacts
}

// A third of the obstacles slide from side to side, as moving obstacles do.
std::vector<GameObject*> MovingObstacles() {
  std::vector<GameObject*> moving;
  int i = 0;
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() == "Obstacle" && i++ % 3 == 0) moving.push_back(root);
  }
  return moving;
}

float SlideX(int frame) { return std::sin(static_cast<float>(frame) * 0.05f); }

void BM_EngineStep(benchmark::State& state) {
  BuildLevel();
  const std::vector<GameObject*> moving = MovingObstacles();
  int frame = 0;
  for (auto _ : state) {
    const float x = SlideX(frame++);
    for (GameObject* o : moving) o->transform().SetPosition({x, o->transform().position().y});
    engine::Physics2D::Simulate(1.0f / 60);
  }
  engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_EngineStep);

void BM_BareBox2DStep(benchmark::State& state) {
  BuildLevel();
  b2World& world = engine::PhysicsWorld::Instance().world();
  std::vector<b2Body*> moving;
  for (GameObject* o : MovingObstacles())
    moving.push_back(o->GetComponent<engine::BoxCollider2D>()->fixture()->GetBody());
  int frame = 0;
  for (auto _ : state) {
    const float x = SlideX(frame++);
    for (b2Body* b : moving) b->SetTransform({x, b->GetPosition().y}, 0);
    world.Step(1.0f / 60, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations);
  }
  engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_BareBox2DStep);

void BM_NodeSearch(benchmark::State& state) {
  BuildLevel();
  std::vector<engine::Collider2D*> found;
  found.reserve(64);
  for (auto _ : state) {
    engine::Physics2D::OverlapCircleNonAlloc({0, 8}, 4.0f, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = static_cast<double>(found.size());
  engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_NodeSearch);

}  // namespace

BENCHMARK_MAIN();
