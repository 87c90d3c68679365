// Transforms, the hierarchy and finding objects.
#include <cmath>

#include "CaseName.h"
#include "RuntimeFixture.h"
#include "engine/scene/SceneRuntime.h"

namespace hooktest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::GameObject;
using engine::Vec2;

class Hierarchy : public RuntimeTest {};

// Each axis is compared on its own with an absolute tolerance of 1e-4, because poses that pass
// through a rotation's sine and cosine carry float rounding and need not match to the last bit.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(Hierarchy, WorldPoseComposesParentTranslationRotationAndScale) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetLocalPosition({10, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale(Vec2{2, 2});
  GameObject& child = GameObject::Create("Child", &parent.transform());
  child.transform().SetLocalPosition({1, 0});
  child.transform().SetLocalRotation(10);

  // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved
  // by the parent's (10, 0) to (10, 2). Scaling after the turn or moving before it would give
  // another point wherever the scale is uneven or the parent is off the origin. Rotations add up,
  // 90 + 10 = 100, and the child's own 10 degrees do not affect its own position.
  ExpectNear(child.transform().position(), {10, 2});
  EXPECT_NEAR(child.transform().rotation(), 100.0f, 1e-4f);
  ExpectNear(child.transform().lossyScale(), {2, 2});
  ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {1, 0});

  parent.transform().SetLocalPosition({0, 0});  // a parent's move reaches the cached child
  ExpectNear(child.transform().position(), {0, 2});
}

// The parent is moved, turned and unevenly scaled, so the inverse has to undo all three, in the
// reverse order, to come back to (-7, 9). The world position is read back in two ways: through the
// child's getter, and by sending the stored local value through the parent's TransformPoint. The
// second ties the result to what was really written as the local position.
TEST_F(Hierarchy, SetPositionWritesTheLocalValueThatGivesTheWorldOne) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetLocalPosition({3, 4});
  parent.transform().SetLocalRotation(-30);
  parent.transform().SetLocalScale(Vec2{0.5f, 2});
  GameObject& child = GameObject::Create("Child", &parent.transform());
  child.transform().SetPosition({-7, 9});
  ExpectNear(child.transform().position(), {-7, 9});
  ExpectNear(parent.transform().TransformPoint(child.transform().localPosition()), {-7, 9});
}

struct ReparentCase {
  // Handed on unchanged as the second argument of SetParent. When true, the local pose is
  // recomputed to hold the world one; when false, the local numbers are held and the world pose
  // moves.
  bool worldPositionStays;
  Vec2 expectedLocal;
  Vec2 expectedWorld;
};

class Reparent : public Hierarchy, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, KeepsWorldOrLocalPose) {
  GameObject& holder = GameObject::Create("Holder");
  holder.transform().SetLocalPosition({5, 5});
  GameObject& item = GameObject::Create("Item");
  item.transform().SetLocalPosition({1, 2});
  item.transform().SetParent(&holder.transform(), GetParam().worldPositionStays);
  EXPECT_EQ(item.parent(), &holder);
  ExpectNear(item.transform().localPosition(), GetParam().expectedLocal);
  ExpectNear(item.transform().position(), GetParam().expectedWorld);
}

// The holder stands at (5, 5) and the item at (1, 2). Keeping the world position needs the local
// value (1, 2) - (5, 5) = (-4, -3); keeping the local value puts the item at (5, 5) + (1, 2) = (6,
// 7).
INSTANTIATE_TEST_SUITE_P(Both, Reparent,
                         ::testing::Values(ReparentCase{true, {-4, -3}, {1, 2}}, ReparentCase{false, {1, 2}, {6, 7}}),
                         [](const auto& p) {
                           return std::string(p.param.worldPositionStays ? "KeepingWorldPosition"
                                                                         : "KeepingLocalPosition");
                         });

TEST_F(Hierarchy, TranslateSelfFollowsTheOwnRotation) {
  GameObject& a = GameObject::Create("A");
  a.transform().SetLocalRotation(90);
  // Without a space argument the step is taken along the object's own axes: (1, 0) turned by 90
  // degrees is (0, 1). The World step below is added unturned, giving (1, 1).
  a.transform().Translate({1, 0});
  ExpectNear(a.transform().position(), {0, 1});
  a.transform().Translate({1, 0}, engine::Space::World);
  ExpectNear(a.transform().position(), {1, 1});
}

TEST_F(Hierarchy, ReparentingIntoOwnDescendantIsRefused) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B", &a.transform());
  // B is already a child of A, so accepting this would close a loop with no root above either
  // object. The refused call leaves both parent links as they were and logs the object's name.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_TRUE(Logged({"SetParent", "A"}));
}

// A slash separates the steps of a path, and each step must match a direct child of the object
// reached so far; a step that fails makes the whole search null. The path is relative to the
// object asked, so its own name is left out, whereas Path() starts at the root and includes it. An
// empty name finds nothing rather than the object itself.
TEST_F(Hierarchy, FindChildByNameAndByPath) {
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& panel = GameObject::Create("Panel", &canvas.transform());
  GameObject& button = GameObject::Create("Button", &panel.transform());
  EXPECT_EQ(canvas.FindChild("Panel"), &panel);
  EXPECT_EQ(canvas.FindChild("Panel/Button"), &button);
  EXPECT_EQ(canvas.FindChild("Button"), nullptr) << "a plain name looks at direct children only";
  EXPECT_EQ(canvas.FindChild("Panel/Missing"), nullptr);
  EXPECT_EQ(canvas.FindChild(""), nullptr);
  EXPECT_EQ(button.Path(), "Canvas/Panel/Button");
}

TEST_F(Hierarchy, FindSeesActiveLiveObjectsOfSceneAndKeptOnes) {
  GameObject& ball = GameObject::Create("Ball");
  ball.SetTag("Ball");
  GameObject& kept = GameObject::Create("Audio");
  engine::KeepAcrossLoads(kept);
  // Shares its tag with the live ball, so the single result of the search by tag shows that
  // inactive objects are filtered out there as well as in the search by name.
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetTag("Ball");
  hidden.SetActive(false);
  GameObject::CreateTemplate("Node").SetTag("Node");

  EXPECT_EQ(GameObject::Find("Ball"), &ball);
  EXPECT_EQ(GameObject::Find("Audio"), &kept);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Ball"), &ball);
  EXPECT_EQ(GameObject::FindWithTag("Node"), nullptr) << "templates are not in the scene";
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Ball").size(), 1u);
}

TEST_F(Hierarchy, FindObjectsOfTypeInCreationOrder) {
  GameObject& a = GameObject::Create("A");
  Probe& pa = AddProbe(a, "a");
  // The template's probe is created between those of A and B, yet it appears in none of the lists,
  // even with the flag set. The flag adds inactive objects, not templates.
  GameObject& t = GameObject::CreateTemplate("T");
  AddProbe(t, "t");
  GameObject& b = GameObject::Create("B");
  Probe& pb = AddProbe(b, "b");
  GameObject& off = GameObject::Create("Off");
  off.SetActive(false);
  Probe& poff = AddProbe(off, "off");

  EXPECT_EQ(engine::FindObjectOfType<Probe>(), &pa);
  EXPECT_EQ(engine::FindObjectsOfType<Probe>(), (std::vector<Probe*>{&pa, &pb}));
  EXPECT_EQ(engine::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{&pa, &pb, &poff}));
}

TEST_F(Hierarchy, GetComponentInChildrenSearchesSelfThenDescendants) {
  GameObject& root = GameObject::Create("Root");
  // The inactive child is created before the active one, so the two searches below give different
  // answers: the plain one skips Off and reaches the probe under On, while the one that includes
  // inactive objects stops at Off first.
  GameObject& off = GameObject::Create("Off", &root.transform());
  off.SetActive(false);
  Probe& hidden = AddProbe(off, "hidden");
  GameObject& on = GameObject::Create("On", &root.transform());
  Probe& shown = AddProbe(on, "shown");
  EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(), &shown);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &hidden);
  // The upward search also begins with the object itself: On carries the probe, and Root above it
  // has none.
  EXPECT_EQ(on.GetComponentInParent<Probe>(), &shown);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
}

TEST_F(Hierarchy, MovingALiveObjectIntoATemplateIsRefused) {
  GameObject& t = GameObject::CreateTemplate("T");
  GameObject& live = GameObject::Create("Live");
  AddProbe(live, "live");
  // The contents of a template are inert, so a live object may not be moved under one. The refusal
  // leaves the object a root, still active, and logs its name.
  live.transform().SetParent(&t.transform());
  EXPECT_EQ(live.parent(), nullptr);
  EXPECT_TRUE(live.activeInHierarchy());
  EXPECT_TRUE(Logged({"template", "Live"}));
}

// A caller may keep the answer of a find while GameObject::sceneChanges stays: every change
// that can alter an answer moves it, and the frame's usual work (moves, layers) does not.
TEST_F(Hierarchy, EveryChangeAFindCanSeeMovesTheSceneChangeCount) {
  GameObject& ball = GameObject::Create("Ball");
  GameObject& holder = GameObject::Create("Holder");
  Probe& probe = AddProbe(ball, "ball");
  // Filled by the first entry below and used by the destroy entry, so the order of the list
  // matters.
  GameObject* made = nullptr;
  // The entries run in order on the same objects and build on each other. The holder is inactive
  // when the ball moves under it, so activating it again also brings the ball back; the step at
  // the frame's end has something to free because the destroy comes just before it; and the holder
  // is kept before the scene is loaded, since the ball beneath it is used again afterwards.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"create", [&] { made = &GameObject::Create("Made"); }},
      {"rename", [&] { ball.SetName("Ball2"); }},
      {"retag", [&] { ball.SetTag("Ball"); }},
      {"deactivate", [&] { holder.SetActive(false); }},
      {"reparent", [&] { ball.transform().SetParent(&holder.transform()); }},
      {"activate", [&] { holder.SetActive(true); }},
      {"disable a component", [&] { probe.SetEnabled(false); }},
      {"copy", [&] { engine::Instantiate(holder); }},
      {"destroy", [&] { engine::Destroy(*made); }},
      {"free at the frame's end", [&] { engine::SceneRuntime::EndOfFrame(); }},
      {"keep across loads", [&] { engine::KeepAcrossLoads(holder); }},
      {"load a scene",
       [&] {
         engine::SceneRuntime::RegisterBuilder("Next", [] {});
         engine::SceneManager::LoadScene("Next");
       }},
  };
  for (const auto& [what, change] : changes) {
    // Read afresh before each change, so that every entry has to move the count by itself. By how
    // much is left open: a caller only compares for a difference.
    const std::uint64_t before = GameObject::sceneChanges();
    change();
    EXPECT_GT(GameObject::sceneChanges(), before) << what;
  }
  const std::uint64_t before = GameObject::sceneChanges();
  ball.transform().SetPosition({3, 4});
  ball.SetLayer(5);
  EXPECT_EQ(GameObject::sceneChanges(), before);
}

// Writing the value a transform already holds is no change (an animation holding its pose):
// watchers hear nothing and the change flag stays clear; -0 over 0 is a change.
TEST_F(Hierarchy, WritingTheHeldValueIsNoChange) {
  struct Counter : engine::TransformWatcher {
    int heard = 0;
    void TransformChanged() override { ++heard; }
  } counter;
  GameObject& o = GameObject::Create("O");
  engine::Transform& t = o.transform();
  t.SetLocalPosition({1, 2});
  t.SetLocalRotation(0.0f);
  t.ClearChanged();
  // The watcher joins and the flag is cleared after the first writes, so only the repeated ones
  // are measured. The scale (1, 1) and z of 0 written below were never set here: they match the
  // values a new transform starts with.
  t.Watch(counter);
  t.SetLocalPosition({1, 2});
  t.SetLocalRotation(0.0f);
  t.SetLocalScale(Vec2{1, 1});
  t.SetLocalZ(0.0f);
  EXPECT_FALSE(t.hasChanged());
  EXPECT_EQ(counter.heard, 0);
  // The two zeros compare equal with ==, so the check for a held value has to tell their signs
  // apart. signbit then confirms that the negative zero was really stored, which an ordinary
  // comparison could not show.
  t.SetLocalRotation(-0.0f);
  EXPECT_TRUE(t.hasChanged());
  EXPECT_EQ(counter.heard, 1);
  EXPECT_TRUE(std::signbit(t.localRotation()));
  // The counter lives on this function's stack, so it has to be detached before it goes out of
  // scope, or a later change of the transform could call into a dead object.
  t.Unwatch(counter);
}

}  // namespace
}  // namespace hooktest
