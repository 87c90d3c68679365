// The order of lifecycle callbacks: wiring, Awake/OnEnable, Start, Update, inactive objects.
#include "RuntimeFixture.h"
#include "engine/scene/BuildScope.h"

namespace hooktest {
namespace {

using engine::BuildScope;
using engine::GameObject;
using Lines = std::vector<std::string>;

class Lifecycle : public RuntimeTest {};

TEST_F(Lifecycle, ReferencesWiredAfterAddComponentAreSeenInAwake) {
  GameObject* other = nullptr;
  Probe* probe = nullptr;
  {
    // While the scope is open Awake is held back; it runs at the closing brace. The two pointers
    // are declared outside the block so they can be compared afterwards.
    BuildScope build;
    GameObject& a = GameObject::Create("A");
    probe = &AddProbe(a, "a");
    other = &GameObject::Create("B");
    probe->partner = other;  // wired after AddComponent, as a scene builder does
    EXPECT_FALSE(journal.Has("a.Awake@0"));
  }
  // The scope has closed, so Awake has run, and it found partner already set.
  EXPECT_EQ(probe->partnerSeenInAwake, other);
}

TEST_F(Lifecycle, AwakeAndOnEnableRunDepthFirstInCreationOrder) {
  {
    BuildScope build;
    GameObject& root = GameObject::Create("Root");
    AddProbe(root, "root");
    GameObject& second = GameObject::Create("Second");
    AddProbe(second, "second");
    GameObject& child = GameObject::Create("Child", &root.transform());  // made after Second
    AddProbe(child, "child");
    AddProbe(root, "root2");  // a later component of the first object
  }
  // Root comes first with both its components, though root2 was added last. Its child follows, and
  // Second comes after the child although it was created earlier. Each component gets Awake and
  // OnEnable together before the next one wakes.
  EXPECT_EQ(journal.Only({"Awake", "OnEnable"}),
            (Lines{"root.Awake", "root.OnEnable", "root2.Awake", "root2.OnEnable", "child.Awake", "child.OnEnable",
                   "second.Awake", "second.OnEnable"}));
}

TEST_F(Lifecycle, OutsideABuildScopeAddComponentWakesAtOnce) {
  GameObject& a = GameObject::Create("A");
  AddProbe(a, "a");
  EXPECT_EQ(journal.Only({"Awake", "OnEnable"}), (Lines{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
  GameObject& parent = GameObject::Create("Parent");
  parent.SetActive(false);
  // The child's own flag is on; only the parent keeps it asleep, so activating the parent is
  // enough to wake it.
  GameObject& child = GameObject::Create("Child", &parent.transform());
  AddProbe(child, "child");
  loop->RunFrames(3);
  EXPECT_TRUE(journal.lines.empty()) << "an object under an inactive parent stays asleep";

  parent.SetActive(true);
  EXPECT_EQ(journal.Only({"Awake", "OnEnable"}), (Lines{"child.Awake", "child.OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  // Awake belongs to the first activation alone, while OnEnable comes with both activations and
  // OnDisable with the one deactivation between them.
  EXPECT_EQ(journal.Count("child.Awake"), 1);
  EXPECT_EQ(journal.Count("child.OnEnable"), 2);
  EXPECT_EQ(journal.Count("child.OnDisable"), 1);
}

TEST_F(Lifecycle, StartRunsOnceInTheFrameAfterCreationBeforeTheFirstUpdate) {
  GameObject& spawner = GameObject::Create("Spawner");
  Probe& s = AddProbe(spawner, "spawner");
  s.onUpdate = [this](Probe&) {
    // Without this guard every Update would create another object and the counts below would grow.
    if (engine::Time::frameCount() != 1) return;
    GameObject& made = GameObject::Create("Made");
    AddProbe(made, "made");
  };
  // Runs frames 0 to 3. The object made in frame 1 starts in frame 2 and updates in frames 2 and
  // 3, hence two updates and one Start.
  loop->RunFrames(4);
  EXPECT_TRUE(journal.Has("spawner.Start@0"));
  EXPECT_TRUE(journal.Has("made.Awake@1"));
  EXPECT_FALSE(journal.Has("made.Update@1")) << "created during frame 1: its frame is the next one";
  EXPECT_LT(journal.Index("made.Start@2"), journal.Index("made.Update@2"));
  EXPECT_EQ(journal.Count("made.Start"), 1);
  EXPECT_EQ(journal.Count("made.Update"), 2);
}

TEST_F(Lifecycle, ObjectActivatedDuringAFrameStartsNextFrame) {
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  AddProbe(hidden, "hidden");
  GameObject& switcher = GameObject::Create("Switcher");
  Probe& s = AddProbe(switcher, "switcher");
  s.onUpdate = [&hidden](Probe&) {
    if (engine::Time::frameCount() == 2) hidden.SetActive(true);
  };
  // Frames 0 to 3 run. The activation in frame 2 wakes the object at once, but Start and the first
  // Update wait for frame 3.
  loop->RunFrames(4);
  EXPECT_TRUE(journal.Has("hidden.Awake@2"));
  EXPECT_TRUE(journal.Has("hidden.Start@3"));
  EXPECT_FALSE(journal.Has("hidden.Update@2"));
  EXPECT_TRUE(journal.Has("hidden.Update@3"));
}

TEST_F(Lifecycle, UpdateFollowsCreationOrderNotHierarchy) {
  GameObject& first = GameObject::Create("First");
  AddProbe(first, "first");
  GameObject& second = GameObject::Create("Second");
  AddProbe(second, "second");
  // Late sits under First but is created last. A walk through the hierarchy would update it before
  // Second; creation order puts it at the end.
  GameObject& late = GameObject::Create("Late", &first.transform());
  AddProbe(late, "late");
  loop->Frame();
  EXPECT_EQ(journal.Only({"Update"}), (Lines{"first.Update", "second.Update", "late.Update"}));
}

TEST_F(Lifecycle, NoFrameCallbackReachesAnInactiveObject) {
  GameObject& a = GameObject::Create("A");
  AddProbe(a, "a");
  loop->Frame();
  a.SetActive(false);
  // Drops the lines of the first frame and the OnDisable from the deactivation, so anything found
  // later came from the five frames.
  journal.lines.clear();
  loop->RunFrames(5);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(Lifecycle, ADisabledComponentStopsUpdatingAndStartsOnlyWhenEnabled) {
  GameObject& a = GameObject::Create("A");
  Probe& p = AddProbe(a, "a");
  // The probe woke inside AddProbe, so it has its OnEnable already and now gets OnDisable. Start
  // has not run and must wait until the component is enabled.
  p.SetEnabled(false);
  loop->RunFrames(2);
  EXPECT_EQ(journal.Only({"Awake", "OnEnable", "OnDisable", "Start", "Update"}),
            (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  p.SetEnabled(true);
  loop->Frame();
  // The journal was not cleared: the first OnEnable dates from AddProbe, the second from
  // SetEnabled(true). Start and Update then follow within the same frame.
  EXPECT_EQ(journal.Only({"OnEnable", "Start", "Update"}), (Lines{"a.OnEnable", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, ComponentsOfAnObjectDeactivatedInAwakeDoNotWake) {
  {
    // The scope is needed so that onAwake is set and the second probe exists before the first one
    // wakes. Outside a scope the first would wake inside AddProbe, before its handler was in
    // place.
    BuildScope build;
    GameObject& a = GameObject::Create("A");
    Probe& first = AddProbe(a, "first");
    first.onAwake = [](Probe& self) { self.gameObject().SetActive(false); };
    AddProbe(a, "second");
  }
  // Deactivating the object during the first Awake also cancels that component's own OnEnable, not
  // just the waking of the second.
  EXPECT_EQ(journal.Only({"Awake", "OnEnable"}), (Lines{"first.Awake"}));
}

TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  GameObject& a = GameObject::Create("Thrower");
  Probe& p = AddProbe(a, "thrower");
  p.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
  // Created after the thrower, so its Update comes later in the same frame and is reached only if
  // the exception was caught for that one callback.
  GameObject& b = GameObject::Create("After");
  AddProbe(b, "after");
  loop->Frame();
  EXPECT_TRUE(journal.Has("after.Update@0"));
  // The log entry must name the callback and the object and carry the exception's text.
  EXPECT_TRUE(Logged({"Update", "Thrower", "boom"}));
}

}  // namespace
}  // namespace hooktest
