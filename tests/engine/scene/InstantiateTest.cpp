// Templates and their copies.
#include <algorithm>
#include <memory>
#include <new>

#include "RuntimeFixture.h"
#include "engine/scene/CloneMap.h"

namespace hooktest {
namespace {

using engine::GameObject;
using engine::Instantiate;

// A boss with an HP bar among its children, and a reference to something outside.
class Boss : public engine::Cloneable<Boss> {
 public:
  GameObject* hpBar = nullptr;
  Probe* barProbe = nullptr;
  engine::Transform* barTransform = nullptr;
  GameObject* arena = nullptr;  // outside the template
  std::vector<GameObject*> parts;
  bool sawOwnBarInAwake = false;

  // Records whether the redirection has already happened when Awake runs. Were Awake called first,
  // hpBar would still point at the template's bar, whose parent is the template and not this
  // object, and the flag would stay false.
  void Awake() override { sawOwnBarInAwake = hpBar != nullptr && hpBar->parent() == &gameObject(); }
  // Every pointer goes through the map, inner or outer: one to an object inside the copied tree is
  // replaced by its counterpart, and one the map does not know, such as arena, is left alone. A
  // reference field added to this class needs a line here as well, or the copies would go on
  // pointing into the template.
  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(hpBar);
    map.Remap(barProbe);
    map.Remap(barTransform);
    map.Remap(arena);
    map.RemapAll(parts);
  }
};

class Instantiating : public RuntimeTest {
 protected:
  GameObject& MakeBossTemplate(GameObject& arena) {
    GameObject& t = GameObject::CreateTemplate("Boss");
    GameObject& bar = GameObject::Create("HpBar", &t.transform());
    Probe& probe = AddProbe(bar, "bar");
    Boss& boss = t.AddComponent<Boss>();
    boss.hpBar = &bar;
    boss.barProbe = &probe;
    boss.barTransform = &bar.transform();
    boss.arena = &arena;
    // Holds one reference inside the template and one outside it, so a copy must redirect the
    // first element, keep the second and preserve their order.
    boss.parts = {&bar, &arena};
    return t;
  }
};

TEST_F(Instantiating, EachCopyPointsAtItsOwnChildren) {
  GameObject& arena = GameObject::Create("Arena");
  GameObject& t = MakeBossTemplate(arena);
  Boss& first = *Instantiate(t).GetComponent<Boss>();
  Boss& second = *Instantiate(t).GetComponent<Boss>();

  // Two copies are made before either is checked, so a second copy that disturbed the first would
  // be noticed. The bar, its probe and its transform must all belong to the same copied child.
  for (Boss* b : {&first, &second}) {
    ASSERT_NE(b->hpBar, nullptr);
    EXPECT_EQ(b->hpBar->parent(), &b->gameObject());
    EXPECT_EQ(b->barProbe, b->hpBar->GetComponent<Probe>());
    EXPECT_EQ(b->barTransform, &b->hpBar->transform());
    EXPECT_EQ(b->arena, &arena) << "a reference outside the copy stays";
    EXPECT_EQ(b->parts, (std::vector<GameObject*>{b->hpBar, &arena}));
    EXPECT_TRUE(b->sawOwnBarInAwake) << "references are redirected before Awake";
  }
  EXPECT_NE(first.hpBar, second.hpBar);
}

TEST_F(Instantiating, ATemplateIsInertAndItsCopyIsLive) {
  GameObject& arena = GameObject::Create("Arena");
  GameObject& t = MakeBossTemplate(arena);
  loop->RunFrames(2);
  EXPECT_TRUE(journal.lines.empty()) << "nothing in a template wakes or updates";
  EXPECT_FALSE(t.activeInHierarchy());
  EXPECT_EQ(engine::FindObjectOfType<Boss>(true), nullptr);

  // Frames 0 and 1 have run, so the frame count stands at 1. Awake runs inside Instantiate and is
  // logged with that number, while Start waits for the next frame and is logged with 2.
  GameObject& copy = Instantiate(t);
  EXPECT_FALSE(copy.isTemplate());
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_TRUE(journal.Has("bar.Awake@1"));
  loop->Frame();
  EXPECT_TRUE(journal.Has("bar.Start@2"));
  EXPECT_EQ(engine::FindObjectsOfType<Boss>().size(), 1u);
}

TEST_F(Instantiating, CopyKeepsLocalPoseUnderTheGivenParent) {
  GameObject& holder = GameObject::Create("Holder");
  holder.transform().SetLocalPosition({10, 0});
  GameObject& t = GameObject::CreateTemplate("Coin");
  t.transform().SetLocalPosition({1, 2});
  t.transform().SetLocalScale(0.5f);
  t.SetTag("Coin");
  // The local numbers are carried over and not the world pose: (1, 2) under a holder at (10, 0)
  // comes to (11, 2). The single scale value given to the template applies to both axes.
  GameObject& copy = Instantiate(t, &holder.transform());
  EXPECT_EQ(copy.parent(), &holder);
  EXPECT_EQ(copy.transform().position(), (engine::Vec2{11, 2}));
  EXPECT_EQ(copy.transform().localScale(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(copy.tag(), "Coin");
  EXPECT_EQ(copy.name(), "Coin");
}

TEST_F(Instantiating, InactivePartsOfATemplateStayAsleepInTheCopy) {
  GameObject& t = GameObject::CreateTemplate("Panel");
  GameObject& off = GameObject::Create("Off", &t.transform());
  off.SetActive(false);
  AddProbe(off, "off");
  GameObject& copy = Instantiate(t);
  EXPECT_EQ(journal.Count("off."), 0);
  // An inactive part has not been woken by the copying; its Awake comes once, from within this
  // first activation.
  copy.FindChild("Off")->SetActive(true);
  EXPECT_EQ(journal.Count("off.Awake"), 1);
}

TEST_F(Instantiating, NestedTemplateStaysATemplateInTheCopy) {
  GameObject& t = GameObject::CreateTemplate("Spawner");
  GameObject& inner = GameObject::CreateTemplate("Bullet", &t.transform());
  AddProbe(inner, "bullet");
  // Only the root of what is copied loses its template state. The inner one stays a template, so
  // its probe sleeps until that inner copy is itself instantiated.
  GameObject& copy = Instantiate(t);
  GameObject* innerCopy = copy.FindChild("Bullet");
  ASSERT_NE(innerCopy, nullptr);
  EXPECT_TRUE(innerCopy->isTemplate());
  EXPECT_EQ(journal.Count("bullet."), 0);
  Instantiate(*innerCopy);
  EXPECT_EQ(journal.Count("bullet.Awake"), 1);
}

TEST_F(Instantiating, InstantiatingAComponentReturnsItsCopy) {
  GameObject& t = GameObject::CreateTemplate("Text");
  AddProbe(t, "first");
  Probe& second = AddProbe(t, "second");
  // The whole object is copied, and the component returned is the counterpart of the one passed
  // in. With two probes on the object, a lookup by type alone could return the first; the label
  // tells them apart.
  Probe& copy = Instantiate(second);
  EXPECT_NE(&copy, &second);
  EXPECT_EQ(copy.label(), "second");
  EXPECT_FALSE(copy.gameObject().isTemplate());
}

// A bool before a pointer: a gap between them that no constructor writes.
class Gapped : public engine::Cloneable<Gapped> {
 public:
  bool flag = true;
  void* after = nullptr;
};

TEST_F(Instantiating, TheBytesACopyLeavesUnsetAreZeroWhateverTheHeapHeld) {
  GameObject& t = GameObject::CreateTemplate("Gapped");
  const Gapped& original = t.AddComponent<Gapped>();
  // Blocks of the copy's size, freed full of a pattern, so that the copy's block is one of
  // them: enough to drain the allocator's cache of that size first. The stores are volatile,
  // so that the optimiser keeps them though the blocks are freed.
  std::vector<void*> junk(32);
  for (void*& block : junk) {
    block = ::operator new(sizeof(Gapped));
    for (std::size_t i = 0; i < sizeof(Gapped); ++i) static_cast<volatile unsigned char*>(block)[i] = 0xA5;
  }
  for (void* block : junk) ::operator delete(block);
  // The clone is made straight after the blocks are freed, because any allocation of that size in
  // between could take one of them. The unique_ptr frees the clone when the test ends.
  const std::unique_ptr<engine::Component> copy = original.CloneComponent();
  const auto& gapped = static_cast<const Gapped&>(*copy);
  // The gap runs from the first byte after the bool to the first byte of the pointer. The
  // assertion that it is not empty matters, since all_of is true for an empty range and would then
  // prove nothing.
  const auto* from = reinterpret_cast<const unsigned char*>(&gapped.flag) + 1;
  const auto* to = reinterpret_cast<const unsigned char*>(&gapped.after);
  ASSERT_LT(from, to);
  EXPECT_TRUE(std::all_of(from, to, [](unsigned char b) { return b == 0; }))
      << "the gap after a bool keeps what the heap held";
}

TEST_F(Instantiating, CopyingALiveObjectCopiesItsCurrentState) {
  GameObject& live = GameObject::Create("Live");
  Probe& p = AddProbe(live, "live");
  p.SetEnabled(false);
  // The disabled state was set after the probe was added, so the copy has to take present values
  // and not the class's defaults. The copy has yet to go through its own Start.
  GameObject& copy = Instantiate(live);
  EXPECT_FALSE(copy.GetComponent<Probe>()->enabled());
  EXPECT_FALSE(copy.GetComponent<Probe>()->hasStarted());
}

}  // namespace
}  // namespace hooktest
