// Steady play allocates nothing: a scene with updates, routines, tweens, a looping animator
// and fixed steps runs frames without touching the heap.
#include "RuntimeFixture.h"
#include "engine/anim/Animator.h"
#include "engine/routine/NextFrame.h"
#include "engine/routine/Seconds.h"
#include "engine/scene/FixedStepper.h"
#include "engine/tween/Tween.h"
#include "support/CountingNew.h"

namespace hooktest {
namespace {

using engine::GameObject;

class Spinner : public engine::Cloneable<Spinner> {
 public:
  void Update() override { transform().Rotate(1.0f); }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

// The coroutine's state is set up once, when the routine starts; the endless loop then covers both
// kinds of wait without starting another. It runs on a component of target, so the two go
// together.
engine::Routine Pulse(GameObject* target) {
  for (;;) {
    co_await engine::NextFrame();
    target->transform().Translate({0.01f, 0});
    co_await engine::Seconds(0.05f);
  }
}

class NullPhysics : public engine::FixedStepper {
 public:
  void Step(float dt) override { total += dt; }
  float total = 0;
};

class SteadyFrames : public RuntimeTest {};

TEST_F(SteadyFrames, AllocateNothing) {
  NullPhysics physics;
  engine::FrameHooks::AddFixedStepper(physics);
  int renders = 0;
  engine::FrameHooks::AddRender([&renders] { ++renders; });
  // Of the 50 nodes, every fifth gets a routine (10 in all) and every tenth an animator (5).
  for (int i = 0; i < 50; ++i) {
    GameObject& o = GameObject::Create("Node" + std::to_string(i));
    Spinner& s = o.AddComponent<Spinner>();
    if (i % 5 == 0) s.StartRoutine(Pulse(&o));
    if (i % 10 == 0) {
      engine::Animator& a = o.AddComponent<engine::Animator>();
      a.AddClip(
          "Idle",
          engine::AnimationClip().Scale({{0, {1, 1}}, {0.5f, {1.2f, 1.2f}}, {1, {1, 1}}}).Mark(0.5f, "half").Loop());
      a.SetTrigger("Idle");
    }
  }
  GameObject& mover = GameObject::Create("Mover");
  // Lasts 100 s against about 3.5 s of play, so it neither completes nor leaves during the
  // measured frames.
  engine::Tween::Move(mover.transform(), {100, 0}, 100.0f).SetOnUpdate([](float) {});
  loop->RunFrames(10);  // first frames: Start, queues growing to their size

  long allocations = 0;
  {
    counting_new::Scope scope;
    loop->RunFrames(200);
    // Read inside the scope and checked outside it, so the test framework's own allocations are
    // not counted.
    allocations = scope.Allocations();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(renders, 210);
  // 210 frames of 1/60 s are 3.5 s; the lower bound leaves room for time not yet turned into a
  // fixed step.
  EXPECT_GT(physics.total, 3.0f);
}

}  // namespace
}  // namespace hooktest
