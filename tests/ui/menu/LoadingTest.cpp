// The scene transition: the mask closes in real time (a paused game too), time runs at normal
// speed again once the screen is covered, the next scene loads behind it and a second later
// the mask opens; a description screen shows only on the way into a level of its kind; a
// second Loading removes itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "support/EngineReset.h"
#include "ui/menu/Loading.h"

namespace {

using engine::GameObject;

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    testsupport::ResetEngine();
    // These are static and outlast a test. A stale Instance would make the Loading built below
    // count as the second one and remove itself.
    Loading::Instance = nullptr;
    Loading::CanPlayAni = false;
    engine::PlayerPrefs::OpenInMemory();
    engine::SceneManager::Register("A", [] { GameObject::Create("InA"); });
    engine::SceneManager::Register("B", [] { GameObject::Create("InB"); });
    engine::SceneManager::Register("Game", [] { GameObject::Create("InGame"); });
    // A boss level is the default, which is why the first test expects screen 0 without choosing a
    // kind.
    ChooseLevelOfKind("2");
    engine::SceneManager::LoadScene("A");
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    loading = &Build();
  }
  void TearDown() override {
    loop.reset();
    testsupport::ResetEngine();
    Loading::CanPlayAni = false;
    engine::PlayerPrefs::Close();
    // The time scale is global and one test sets it to 0, so it is put back for whatever runs
    // next.
    engine::Time::SetTimeScale(1.0f);
    engine::log::SetConsole(true);
  }

  // Builds a complete transition canvas in its resting state. SetUp uses it for the Loading under
  // test, and one test calls it again to get a rival.
  static Loading& Build() {
    engine::BuildScope scope;
    GameObject& root = GameObject::Create("LoadingCanvas");
    auto& component = root.AddComponent<Loading>();
    component.Mask = &GameObject::Create("Mask", &root.transform());
    // The mask rests at the open scale, the same value a finished transition must return to.
    component.Mask->transform().SetLocalScale({Loading::kOpenScale, Loading::kOpenScale});
    component.Masked = &GameObject::Create("Masked", &root.transform());
    // The order has to match the indices Loading::kBossDes, kKeyDes and kRewardDes, because the
    // tests compare such an index with the position of the active screen.
    for (const char* name : {"Boss", "Key", "Reward"}) {
      component.AllGameDes.push_back(&GameObject::Create(name, &component.Masked->transform()));
      component.AllGameDes.back()->SetActive(false);
    }
    component.Mask->SetActive(false);
    component.Masked->SetActive(false);
    return component;
  }
  // The level the next change to "Game" opens: its kind "0" (common), "1" (reward), "2"
  // (boss) or "3" (keys).
  static void ChooseLevelOfKind(const std::string& kind, GameMode mode = GameMode::LevelMode) {
    // Call this before LoadScene: the description is already chosen when LoadScene returns.
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = mode;
    config.LevelConfig.Mode = kind;
  }
  // Counts 60 frames to a second; adding 0.5 rounds to the nearest frame, so 0.35 gives 21 and 0.4
  // gives 24.
  void Seconds(float s) { loop->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  float MaskScale() const { return loading->Mask->transform().localScale().x; }

  std::unique_ptr<engine::MainLoop> loop;
  Loading* loading = nullptr;
};

TEST_F(LoadingTest, ClosesInRealTimeLoadsBehindTheCoverAndOpensASecondLater) {
  // At scale 0 an animation on game time would not move, so a mask that still closes proves it
  // runs on real time.
  engine::Time::SetTimeScale(0.0f);  // leaving a paused game
  Loading::LoadScene("Game");
  EXPECT_TRUE(loading->Masked->activeSelf());
  EXPECT_TRUE(loading->AllGameDes[0]->activeSelf());
  // 21 frames are enough to close the mask, and the time scale is back at 1 although the test
  // never set it.
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(MaskScale(), 0.0f) << "covered although the game stood still";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // A few frames for the scene change; the mask must not start to open as soon as the scene is
  // there.
  loop->RunFrames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
  EXPECT_FLOAT_EQ(MaskScale(), 0.0f) << "still covered while the description shows";
  // 84 frames have now passed since LoadScene, and the mask is not fully open yet. The next 24
  // finish the opening, 108 frames or 1.8 seconds in all.
  Seconds(1.0f);
  EXPECT_LT(MaskScale(), Loading::kOpenScale);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(MaskScale(), Loading::kOpenScale);
  EXPECT_FALSE(loading->Masked->activeSelf());
  EXPECT_FALSE(loading->Mask->activeSelf());
  EXPECT_FALSE(loading->AllGameDes[0]->activeSelf());
  EXPECT_FALSE(loading->IsTransitioning());
}

// A boss tip before the very first level or a key tip on the way back to the menu tells of
// nothing that comes next.
TEST_F(LoadingTest, ADescriptionShowsOnlyOnTheWayIntoALevelOfItsKind) {
  struct Case {
    const char* scene;
    const char* kind;
    GameMode mode;
    int shown;
  };
  // The last two rows keep kind "2", which would show the boss screen, and change one other thing
  // each: the mode, then the target scene. Both must suppress it, so the kind alone does not
  // decide.
  const Case cases[] = {
      {"Game", "2", GameMode::LevelMode, Loading::kBossDes},
      {"Game", "3", GameMode::LevelMode, Loading::kKeyDes},
      {"Game", "1", GameMode::LevelMode, Loading::kRewardDes},
      {"Game", "0", GameMode::LevelMode, -1},
      {"Game", "2", GameMode::ChallengeMode, -1},
      {"B", "2", GameMode::LevelMode, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " kind " + c.kind);
    ChooseLevelOfKind(c.kind, c.mode);
    Loading::LoadScene(c.scene);
    // No frame has run since LoadScene, so the choice must be made at once and not when the mask
    // has closed.
    EXPECT_EQ(loading->CurrentGameDesIndex, c.shown);
    for (int i = 0; i < static_cast<int>(loading->AllGameDes.size()); ++i) {
      EXPECT_EQ(loading->AllGameDes[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown) << "screen " << i;
    }
    EXPECT_TRUE(loading->Masked->activeSelf()) << "the mask closes all the same";
    // Two seconds are 120 frames, more than the 108 of a whole transition, so the next case starts
    // from an idle Loading.
    Seconds(2.0f);
    for (GameObject* screen : loading->AllGameDes) EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(loading->IsTransitioning());
  }
}

TEST_F(LoadingTest, ASecondLoadingRemovesItselfAndTheFirstStaysInCharge) {
  // Nothing here sets the flag to true after SetUp cleared it, so building the first Loading must
  // have done it.
  EXPECT_TRUE(Loading::CanPlayAni);
  EXPECT_TRUE(loading->gameObject().isKept());
  // The new component is already marked destroyed when Build returns, so the check needs no frame
  // in between.
  Loading& second = Build();
  EXPECT_TRUE(second.gameObject().isDestroyed());
  EXPECT_EQ(Loading::Instance, loading);
  loop->RunFrames(1);
  Loading::LoadScene("B");
  EXPECT_TRUE(loading->IsTransitioning());
}

TEST_F(LoadingTest, WithoutALoadingTheSceneLoadsDirectly) {
  engine::Destroy(loading->gameObject());
  loop->RunFrames(1);
  // The flag is static and was set when the Loading was built, so it is cleared by hand. With no
  // mask to wait for, a single frame is enough for B to become the active scene.
  Loading::CanPlayAni = false;
  Loading::LoadScene("B");
  loop->RunFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "B");
}

}  // namespace
