// Named scenes: loads at the end of the frame, kept objects, asynchronous loads.
#include "RuntimeFixture.h"
#include "engine/routine/Seconds.h"
#include "engine/tween/Tween.h"

namespace hooktest {
namespace {

using engine::GameObject;
using engine::SceneManager;

class SceneLoading : public RuntimeTest {
 protected:
  // The base goes first because it resets the engine; scenes registered before that would not
  // belong to a clean one. The builders capture this fixture and run again on each load of their
  // scene, so a reloaded scene reuses the same labels.
  void SetUp() override {
    RuntimeTest::SetUp();
    SceneManager::Register("Menu", [this] {
      GameObject& a = GameObject::Create("MenuRoot");
      AddProbe(a, "menu");
      AddProbe(GameObject::Create("MenuChild", &a.transform()), "menuChild");
    });
    SceneManager::Register("Game", [this] {
      AddProbe(GameObject::Create("GameRoot"), "game");
      AddProbe(GameObject::Create("GameOther"), "game2");
    });
  }
};

TEST_F(SceneLoading, LoadBeforeTheLoopBuildsAtOnceAndStartsInFrameZero) {
  SceneManager::LoadScene("Menu");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_TRUE(journal.Has("menu.Awake@0"));
  // The frame number is 0 both before the loop runs and during its first frame, so Awake and Start
  // carry the same number although only Start needed the frame.
  loop->Frame();
  EXPECT_TRUE(journal.Has("menu.Start@0"));
}

TEST_F(SceneLoading, OldSceneIsDestroyedBeforeTheNewOneWakesAtTheEndOfTheFrame) {
  SceneManager::LoadScene("Menu");
  loop->Frame();
  Probe& menu = *GameObject::Find("MenuRoot")->GetComponent<Probe>();
  bool ranAfterCall = false;
  menu.onUpdate = [&](Probe&) {
    SceneManager::LoadScene("Game");
    ranAfterCall = true;  // code after the call still runs
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  };
  // Only frame 1 and what follows is of interest; clearing also makes the positions below start
  // from this frame.
  journal.lines.clear();
  loop->Frame();

  EXPECT_TRUE(ranAfterCall);
  EXPECT_TRUE(journal.Has("menu.LateUpdate@1")) << "the old scene finishes its frame";
  // The order in which parent and child are destroyed is left open: the later of the two is what
  // must come before the new scene.
  const int lastOld = std::max(journal.Index("menu.OnDestroy@1"), journal.Index("menuChild.OnDestroy@1"));
  // A missing line has position -1, and the check against game.Awake would then pass with no
  // OnDestroy recorded at all.
  ASSERT_GE(lastOld, 0);
  EXPECT_LT(journal.Index("menu.OnDisable@1"), lastOld);
  EXPECT_LT(lastOld, journal.Index("game.Awake@1"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);

  loop->Frame();
  // Takes the later of the two Awakes, so one comparison covers both objects.
  const int lastAwake = std::max(journal.Index("game.Awake@1"), journal.Index("game2.Awake@1"));
  EXPECT_LT(lastAwake, journal.Index("game.Start@2")) << "every Awake of the new scene before any Start";
  EXPECT_EQ(engine::Time::frameCount(), 2) << "frame numbers run on across scenes";
}

// Counts once per resume and never ends by itself. The counter is the caller's and must live as
// long as the routine runs.
engine::Routine Ticker(int* ticks) {
  for (;;) {
    co_await engine::Seconds(0.0f);
    ++*ticks;
  }
}

TEST_F(SceneLoading, KeptObjectsSurviveWithTheirRoutinesAndTweens) {
  SceneManager::LoadScene("Menu");
  GameObject& audio = GameObject::Create("Audio");
  Probe& keeper = AddProbe(audio, "audio");
  // Marked before the second load; the object was made outside any scene builder.
  engine::KeepAcrossLoads(audio);
  int ticks = 0;
  keeper.StartRoutine(Ticker(&ticks));
  bool tweenDone = false;
  // Half a second is longer than the single frame before the load, so the tween is still under way
  // when the scenes change.
  engine::Tween::MoveLocal(audio.transform(), {3, 0}, 0.5f).SetOnComplete([&] { tweenDone = true; });
  loop->Frame();
  SceneManager::LoadScene("Game");  // between frames: at once
  // With frame 0 this makes 41 frames, about 0.68 s at 1/60 s each, enough for the 0.5 s tween to
  // finish after the load.
  loop->RunFrames(40);

  // Compares addresses: the very same object must survive, not a copy with the same name.
  EXPECT_EQ(GameObject::Find("Audio"), &audio);
  EXPECT_TRUE(audio.isKept());
  // Between frames the count still shows the last frame run, so a destroy by that load would be
  // recorded with @0.
  EXPECT_FALSE(journal.Has("audio.OnDestroy@0"));
  EXPECT_EQ(journal.Count("audio.OnDisable"), 0);
  EXPECT_EQ(ticks, 41) << "once in each of the 41 frames";
  EXPECT_TRUE(tweenDone);
  EXPECT_EQ(audio.transform().localPosition(), (engine::Vec2{3, 0}));
}

TEST_F(SceneLoading, ALoadAskedForInsideACallbackBetweenFramesWaitsForTheNextFrameEnd) {
  SceneManager::Register("Boot", [this] {
    Probe& boot = AddProbe(GameObject::Create("Boot"), "boot");
    // Awake runs while Boot is still being built. The nested request must wait, or Menu would
    // replace a scene that is only half made.
    boot.onAwake = [](Probe&) { SceneManager::LoadScene("Menu"); };
    boot.onDestroy = [](Probe& self) { self.gameObject().name(); };  // still alive here
  });
  SceneManager::LoadScene("Boot");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Boot");
  EXPECT_TRUE(SceneManager::IsLoadPending());
  loop->Frame();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  // Boot gets a full frame of its own before the waiting load takes its place.
  EXPECT_TRUE(journal.Has("boot.Update@0"));
  EXPECT_LT(journal.Index("boot.OnDestroy@0"), journal.Index("menu.Awake@0"));
}

TEST_F(SceneLoading, UnknownSceneIsReportedAndNothingChanges) {
  SceneManager::LoadScene("Menu");
  SceneManager::LoadScene("Nowhere");
  loop->Frame();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  // The asynchronous form has no operation to hand out for an unknown name, so callers must check
  // for null.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(Logged({"Nowhere"}));
}

// A scene asked for and then taken out of the registry before the end of the frame.
TEST_F(SceneLoading, SceneGoneBeforeItsLoadKeepsTheOldOneAndSaysSo) {
  SceneManager::LoadScene("Menu");
  loop->Frame();
  GameObject::Find("MenuRoot")->GetComponent<Probe>()->onUpdate = [](Probe&) {
    // The callback runs in each frame; once the registry is empty it must not ask again.
    if (!SceneManager::Has("Game")) return;
    SceneManager::LoadScene("Game");  // in a frame: loaded at its end
    SceneManager::ClearRegistry();
  };
  loop->Frame();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  // The name is looked up again at the end of the frame, and before the old scene is torn down, so
  // a failed lookup costs nothing.
  EXPECT_FALSE(journal.Has("menu.OnDestroy@1"));
  EXPECT_TRUE(Logged({"\"Game\"", "no scene of that name"}));
}

TEST_F(SceneLoading, AsyncLoadCompletesOnALaterFrameWithProgressAndCallback) {
  SceneManager::LoadScene("Menu");
  loop->Frame();
  std::shared_ptr<engine::AsyncSceneLoad> op;
  std::vector<float> progress;
  int callbacks = 0;
  bool gameAwakeBeforeCallback = false;
  GameObject::Find("MenuRoot")->GetComponent<Probe>()->onUpdate = [&](Probe&) {
    // Menu is still active in frame 2 and updates again; without this check it would send a second
    // request.
    if (op) return;
    op = SceneManager::LoadSceneAsync("Game");
    op->OnCompleted([&] {
      ++callbacks;
      gameAwakeBeforeCallback = journal.Count("game.Awake") == 1;
    });
  };
  // Samples once per frame from the request on: below 1 in frame 1, exactly 1 in frame 2. The
  // second value shows that the load is finished when this hook runs.
  engine::FrameHooks::AddFrameEnd([&] {
    if (op) progress.push_back(op->progress());
  });
  loop->Frame();  // frame 1: requested
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  // One frame later than LoadScene, which asked in a frame loads at the end of that same frame.
  loop->Frame();  // frame 2: loaded at its end
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_TRUE(journal.Has("game.Awake@2"));
  EXPECT_EQ(callbacks, 1);
  // The new scene's objects are already awake when the callback runs, so it may look them up.
  EXPECT_TRUE(gameAwakeBeforeCallback);
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_LT(progress[0], 1.0f);
  EXPECT_EQ(progress[1], 1.0f);
  int late = 0;
  op->OnCompleted([&] { ++late; });
  EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(SceneLoading, ALaterRequestReplacesAPendingOne) {
  SceneManager::LoadScene("Menu");
  loop->Frame();
  auto op = [&] {
    std::shared_ptr<engine::AsyncSceneLoad> first;
    GameObject::Find("MenuRoot")->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
      first = SceneManager::LoadSceneAsync("Game");
      // Asked for in the same frame, so the asynchronous load has had no chance to run. Only one
      // request is kept, and the last one wins.
      SceneManager::LoadScene("Menu");
      // The callback refers to first, a local of the enclosing lambda, so it must not run again
      // after this frame. Keep it as the last statement: it destroys the callable that is running.
      self.onUpdate = nullptr;
    };
    loop->Frame();
    return first;
  }();
  // Runs past the frame in which the asynchronous load would have landed, so a request that was
  // not really dropped would show.
  loop->RunFrames(3);
  EXPECT_TRUE(op->isCancelled());
  // Cancelled and done are separate outcomes: code that waits for isDone alone would wait forever
  // here.
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_EQ(journal.Count("game.Awake"), 0);
}

}  // namespace
}  // namespace hooktest
