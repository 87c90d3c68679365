// Destroy: callbacks now, memory at the end of the frame.
#include "RuntimeFixture.h"
#include "engine/routine/NextFrame.h"
#include "engine/tween/Tween.h"

namespace hooktest {
namespace {

using engine::GameObject;
using Lines = std::vector<std::string>;

class Destroying : public RuntimeTest {};

TEST_F(Destroying, DestroyInUpdateCallsBackNowAndFreesAtTheEndOfTheFrame) {
  GameObject& victim = GameObject::Create("Victim");
  victim.AddComponent<Tracked>();
  AddProbe(victim, "victim");
  GameObject& killer = GameObject::Create("Killer");
  Probe& k = AddProbe(killer, "killer");
  GameObject& watcher = GameObject::Create("Watcher");
  Probe& w = AddProbe(watcher, "watcher");
  // Starts at a value the counter cannot have, so the later check also proves that the late update
  // ran.
  int aliveInLateUpdate = -1;
  bool flaggedInLateUpdate = false;
  // A first frame without any destroying, so the objects have started and the second journal holds
  // only what the test is about.
  loop->Frame();

  k.onUpdate = [&victim](Probe&) { engine::Destroy(victim); };
  w.onLateUpdate = [&](Probe&) {
    aliveInLateUpdate = Tracked::alive;
    flaggedInLateUpdate = victim.isDestroyed();  // still safe to touch until the frame ends
  };
  journal.lines.clear();
  loop->Frame();

  // Updates run in order of creation. The victim's callbacks come between the killer's and the
  // watcher's Update, so they run inside the Destroy call and not at the end of the frame.
  EXPECT_EQ(journal.Only({"Update", "OnDisable", "OnDestroy"}),
            (Lines{"victim.Update", "killer.Update", "victim.OnDisable", "victim.OnDestroy", "watcher.Update"}))
      << "the victim created first has had its Update; nothing reaches it after Destroy";
  // The memory is still held in the late update of the same frame and released once the frame is
  // over.
  EXPECT_EQ(aliveInLateUpdate, 1);
  EXPECT_TRUE(flaggedInLateUpdate);
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(Destroying, TheWholeSubtreeGoesAndLeavesSearchesAtOnce) {
  GameObject& root = GameObject::Create("Root");
  AddProbe(root, "root");
  GameObject& child = GameObject::Create("Child", &root.transform());
  AddProbe(child, "child");
  child.AddComponent<Tracked>();
  engine::Destroy(root);
  // The whole subtree is disabled before the first OnDestroy, parent before child in both passes.
  // An OnDestroy therefore sees no part of its subtree still enabled.
  EXPECT_EQ(journal.Only({"OnDisable", "OnDestroy"}),
            (Lines{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
  EXPECT_EQ(engine::FindObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(GameObject::Find("Root"), nullptr);
  // Searches no longer find the objects, but they are freed only by the next frame.
  EXPECT_EQ(Tracked::alive, 1);
  loop->Frame();
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(Destroying, AnObjectThatNeverWokeGetsNoOnDestroy) {
  GameObject& off = GameObject::Create("Off");
  // Switched off before the probe is added, so the probe never wakes. A probe added first would
  // wake and then owe an OnDestroy.
  off.SetActive(false);
  AddProbe(off, "off");
  engine::DestroyImmediate(off);
  loop->Frame();
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(Destroying, DestroyingTwiceOrParentAndChildInOneFrameIsSafe) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &root.transform());
  child.AddComponent<Tracked>();
  AddProbe(child, "child");
  // The child is already marked when its parent is destroyed, so the walk over the subtree must
  // pass it by. The second call on the root must do nothing.
  engine::Destroy(child);
  engine::Destroy(root);
  engine::Destroy(root);
  loop->Frame();
  EXPECT_EQ(journal.Count("child.OnDestroy"), 1);
  // Checks the freeing apart from the callback: the count would go below zero if the child were
  // freed twice.
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(Destroying, DestroyingOneComponentKeepsTheObject) {
  GameObject& a = GameObject::Create("A");
  Probe& p = AddProbe(a, "a");
  a.AddComponent<Tracked>();
  engine::Destroy(p);
  EXPECT_EQ(journal.Only({"OnDisable", "OnDestroy"}), (Lines{"a.OnDisable", "a.OnDestroy"}));
  // The component is out of lookups at once, though the object itself lives on.
  EXPECT_EQ(a.GetComponent<Probe>(), nullptr);
  loop->Frame();
  // Only the Tracked component is left; the transform is not counted.
  EXPECT_EQ(a.componentCount(), 1u);
  EXPECT_EQ(journal.Count("a.Update"), 0);
  EXPECT_EQ(Tracked::alive, 1);
}

// Counts one tick a frame and never returns, so it stops only when something ends it from outside.
// The counter must outlive the routine, which keeps just the pointer.
engine::Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame();
  }
}

TEST_F(Destroying, RoutinesAndTweensEndWithTheirObjectWithoutCallbacks) {
  GameObject& a = GameObject::Create("A");
  Probe& p = AddProbe(a, "a");
  int ticks = 0;
  bool completed = false;
  p.StartRoutine(Forever(&ticks));
  // The tween needs 0.1 s, about 6 frames. The 20 frames run after the destroy would be more than
  // enough for it to complete if it were still going.
  engine::TweenHandle tween = engine::Tween::Move(a.transform(), {5, 5}, 0.1f).SetOnComplete([&] { completed = true; });
  loop->Frame();
  // Read just before the destroy, so a single further tick would show.
  const int before = ticks;
  engine::Destroy(a);
  loop->RunFrames(20);
  EXPECT_EQ(ticks, before);
  EXPECT_FALSE(completed);
  // The handle may still be asked after its tween has ended, and it then answers false.
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Destroying, DestroyFromOnDestroyOfAnotherObjectIsHandled) {
  GameObject& a = GameObject::Create("A");
  Probe& pa = AddProbe(a, "a");
  GameObject& b = GameObject::Create("B");
  AddProbe(b, "b");
  b.AddComponent<Tracked>();
  // Starts a second destroy while the first is still calling back, so the list of objects to free
  // grows while it is in use.
  pa.onDestroy = [&b](Probe&) { engine::Destroy(b); };
  engine::Destroy(a);
  loop->Frame();
  EXPECT_EQ(journal.Only({"OnDestroy"}), (Lines{"a.OnDestroy", "b.OnDestroy"}));
  // Both objects are freed by the same single frame, so the nested destroy is not put off to a
  // later one.
  EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
}  // namespace hooktest

namespace hooktest {
namespace {

// Objects, routines and tweens still alive when the process ends must not crash its exit.
TEST(RuntimeExit, LiveObjectsAtExitEndTheProcessCleanly) {
  // Runs the block in a child process, since std::exit would end the test program. It runs the
  // destructors of static objects while two objects, one kept across loads, and a 10 s tween are
  // alive. A crash there changes the exit code and fails the test.
  EXPECT_EXIT(
      {
        GameObject& a = GameObject::Create("Alive");
        a.AddComponent<Tracked>();
        GameObject::Create("Child", &a.transform()).AddComponent<Tracked>();
        engine::KeepAcrossLoads(a);
        engine::Tween::Move(a.transform(), {1, 1}, 10);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hooktest
