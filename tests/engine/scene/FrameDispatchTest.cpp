// Which components the frame visits: only running ones whose class has per-frame work, each
// once a pass in creation order, also when components join or leave during the pass.
#include <functional>
#include <map>
#include <string_view>

#include "RuntimeFixture.h"
#include "engine/scene/SceneRuntime.h"

namespace hooktest {
namespace {

using engine::Component;
using engine::GameObject;
using engine::SceneRuntime;
using Lines = std::vector<std::string>;

class Idle : public engine::Cloneable<Idle> {};

class OnlyLate : public engine::Cloneable<OnlyLate> {
 public:
  void LateUpdate() override { ++calls; }
  int calls = 0;
};

// The override sits in a base between the class and Component.
class StepsBase : public Component {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};
class ViaBase : public engine::Cloneable<ViaBase, StepsBase> {};

class FrameDispatch : public RuntimeTest {
 protected:
  // Probes a, b and c, made in that order and started.
  void MakeThree() {
    for (const char* label : {"a", "b", "c"}) probes[label] = &AddProbe(GameObject::Create(label), label);
    loop->Frame();
    journal.lines.clear();
  }
  Lines UpdatesOfFrame(std::int64_t frame) const {
    Lines out;
    const std::string at = "@" + std::to_string(frame);
    for (const std::string& line : journal.lines) {
      if (line.find(".Update@") != std::string::npos && line.ends_with(at))
        out.push_back(line.substr(0, line.find('@')));
    }
    return out;
  }
  std::map<std::string, Probe*> probes;
};

using Probes = std::map<std::string, Probe*>;

struct PassCase {
  const char* what;
  const char* disabledBefore;  // a probe disabled before the frame, or null
  const char* hiddenBefore;    // a probe whose object is deactivated before the frame, or null
  const char* actor;           // whose Update makes the change
  std::function<void(Probes&)> change;
  Lines expected;    // the Updates of that frame
  const char* gone;  // a probe destroyed by the change, or null
};

TEST_F(FrameDispatch, ChangesDuringAPassAreSeenAsTheCreationOrderWalkSeesThem) {
  const std::vector<PassCase> cases = {
      {"an earlier one disables a later one",
       nullptr,
       nullptr,
       "a",
       [](Probes& p) { p["c"]->SetEnabled(false); },
       {"a.Update", "b.Update"},
       nullptr},
      {"one disables itself: the next is still called",
       nullptr,
       nullptr,
       "a",
       [](Probes& p) { p["a"]->SetEnabled(false); },
       {"a.Update", "b.Update", "c.Update"},
       nullptr},
      {"a later one enables an earlier one: the pass has passed it, and goes on once",
       "a",
       nullptr,
       "b",
       [](Probes& p) { p["a"]->SetEnabled(true); },
       {"b.Update", "c.Update"},
       nullptr},
      {"an earlier one enables a later one: it is called this pass",
       "c",
       nullptr,
       "a",
       [](Probes& p) { p["c"]->SetEnabled(true); },
       {"a.Update", "b.Update", "c.Update"},
       nullptr},
      {"one destroys itself",
       nullptr,
       nullptr,
       "b",
       [](Probes& p) { engine::Destroy(p["b"]->gameObject()); },
       {"a.Update", "b.Update", "c.Update"},
       "b"},
      {"one destroys an earlier one",
       nullptr,
       nullptr,
       "b",
       [](Probes& p) { engine::Destroy(p["a"]->gameObject()); },
       {"a.Update", "b.Update", "c.Update"},
       "a"},
      {"one deactivates a later one's object",
       nullptr,
       nullptr,
       "a",
       [](Probes& p) { p["b"]->gameObject().SetActive(false); },
       {"a.Update", "c.Update"},
       nullptr},
      {"one reactivates an earlier one's object",
       nullptr,
       "a",
       "c",
       [](Probes& p) { p["a"]->gameObject().SetActive(true); },
       {"b.Update", "c.Update"},
       nullptr},
  };
  for (const PassCase& test : cases) {
    SCOPED_TRACE(test.what);
    Reset();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    probes.clear();
    MakeThree();
    if (test.disabledBefore != nullptr) probes[test.disabledBefore]->SetEnabled(false);
    if (test.hiddenBefore != nullptr) probes[test.hiddenBefore]->gameObject().SetActive(false);
    const std::int64_t frame = engine::Time::frameCount() + 1;
    bool done = false;
    probes[test.actor]->onUpdate = [&](Probe&) {
      if (done) return;
      done = true;
      test.change(probes);
    };
    loop->Frame();
    EXPECT_EQ(UpdatesOfFrame(frame), test.expected);
    // The frame after: every running one once, in creation order.
    Lines next;
    for (const char* label : {"a", "b", "c"}) {
      if (test.gone != nullptr && std::string_view(label) == test.gone) continue;
      if (probes[label]->isActiveAndEnabled()) next.push_back(std::string(label) + ".Update");
    }
    loop->Frame();
    EXPECT_EQ(UpdatesOfFrame(frame + 1), next);
  }
}

TEST_F(FrameDispatch, LateUpdateAndFixedUpdatePassesKeepTheirPlaceToo) {
  MakeThree();
  // c, during LateUpdate, enables a (earlier) and disables itself; during the next frame's
  // fixed step a disables b.
  probes["a"]->SetEnabled(false);
  bool once = false;
  probes["c"]->onLateUpdate = [&](Probe& self) {
    if (once) return;
    once = true;
    probes["a"]->SetEnabled(true);
    self.SetEnabled(false);
  };
  journal.lines.clear();
  loop->Frame();
  EXPECT_EQ(journal.Only({"LateUpdate"}), (Lines{"b.LateUpdate", "c.LateUpdate"}));
  journal.lines.clear();
  loop->Frame();
  EXPECT_EQ(journal.Only({"LateUpdate"}), (Lines{"a.LateUpdate", "b.LateUpdate"}));
  EXPECT_EQ(journal.Only({"FixedUpdate"}), (Lines{"a.FixedUpdate", "b.FixedUpdate"}));
}

TEST_F(FrameDispatch, OnlyRunningComponentsWithPerFrameWorkAreVisited) {
  MakeThree();
  const std::size_t updates = SceneRuntime::TickingCount(Component::kUpdate);
  EXPECT_EQ(updates, 3u);
  // Many components with nothing to do each frame, and some that cannot run.
  for (int i = 0; i < 500; ++i) GameObject::Create("Idle").AddComponent<Idle>();
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  AddProbe(hidden, "hidden");
  Probe& off = AddProbe(GameObject::Create("Off"), "off");
  off.SetEnabled(false);
  OnlyLate& late = GameObject::Create("Late").AddComponent<OnlyLate>();
  ViaBase& stepper = GameObject::Create("Stepper").AddComponent<ViaBase>();
  loop->RunFrames(2);
  EXPECT_EQ(SceneRuntime::TickingCount(Component::kUpdate), updates);
  EXPECT_EQ(SceneRuntime::TickingCount(Component::kLateUpdate), updates + 1);
  EXPECT_EQ(SceneRuntime::TickingCount(Component::kFixedUpdate), updates + 1);
  EXPECT_EQ(late.calls, 2);
  EXPECT_EQ(stepper.steps, 2);
  EXPECT_FALSE(journal.Has("hidden.Update@1"));
  EXPECT_FALSE(journal.Has("off.Update@1"));

  // Leaving: disabled, deactivated, destroyed.
  probes["a"]->SetEnabled(false);
  probes["b"]->gameObject().SetActive(false);
  engine::Destroy(probes["c"]->gameObject());
  EXPECT_EQ(SceneRuntime::TickingCount(Component::kUpdate), 0u);
  hidden.SetActive(true);
  loop->Frame();
  EXPECT_EQ(SceneRuntime::TickingCount(Component::kUpdate), 1u);
  EXPECT_EQ(journal.Count("hidden.Update"), 1);
}

}  // namespace
}  // namespace hooktest
