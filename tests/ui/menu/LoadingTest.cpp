// The scene transition: the mask closes in real time (a paused game too), time runs at normal
// speed again once the screen is covered, the next scene loads behind it and a second later
// the mask opens; the description screens take turns from the saved index; a second Loading
// removes itself.
#include "support/EngineReset.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Time.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "ui/menu/Loading.h"

namespace {

using engine::GameObject;

// Builds one Loading canvas over scene A with a virtual frame source, so tests step through the
// transition by frames instead of waiting.
class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    testsupport::ResetEngine();
    // Statics outlive a test; a leftover Instance would make the Loading built below remove itself
    // as the second one.
    Loading::Instance = nullptr;
    Loading::CanPlayAni = false;
    engine::PlayerPrefs::OpenInMemory();
    engine::SceneManager::Register("A", [] { GameObject::Create("InA"); });
    engine::SceneManager::Register("B", [] { GameObject::Create("InB"); });
    engine::SceneManager::LoadScene("A");
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    loading = &Build();
  }
  void TearDown() override {
    loop.reset();
    testsupport::ResetEngine();
    Loading::CanPlayAni = false;
    engine::PlayerPrefs::Close();
    // The time scale is global, and one test sets it to 0; that must not reach the next test.
    engine::Time::SetTimeScale(1.0f);
    engine::log::SetConsole(true);
  }

  // Static and returning the component, so a test can build a second canvas beside the fixture's
  // own.
  static Loading& Build() {
    engine::BuildScope scope;
    GameObject& root = GameObject::Create("LoadingCanvas");
    auto& component = root.AddComponent<Loading>();
    component.Mask = &GameObject::Create("Mask", &root.transform());
    // The mask begins at its open scale and inactive, the same state a finished transition leaves
    // behind.
    component.Mask->transform().SetLocalScale({Loading::kOpenScale, Loading::kOpenScale});
    component.Masked = &GameObject::Create("Masked", &root.transform());
    for (const char* name : {"Boss", "Key", "Reward"}) {
      component.AllGameDes.push_back(&GameObject::Create(name, &component.Masked->transform()));
      component.AllGameDes.back()->SetActive(false);
    }
    component.Mask->SetActive(false);
    component.Masked->SetActive(false);
    return component;
  }
  // Turns seconds into frames at 60 a second; adding 0.5 before the cut rounds to the nearest
  // frame: 0.35 gives 21 frames, 0.4 gives 24.
  void Seconds(float s) { loop->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  float MaskScale() const { return loading->Mask->transform().localScale().x; }

  std::unique_ptr<engine::MainLoop> loop;
  Loading* loading = nullptr;
};

TEST_F(LoadingTest, ClosesInRealTimeLoadsBehindTheCoverAndOpensASecondLater) {
  engine::Time::SetTimeScale(0.0f);  // leaving a paused game
  Loading::LoadScene("B");
  EXPECT_TRUE(loading->Masked->activeSelf());
  EXPECT_TRUE(loading->AllGameDes[0]->activeSelf());
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(MaskScale(), 0.0f) << "covered although the game stood still";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  loop->RunFrames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "B");
  EXPECT_FLOAT_EQ(MaskScale(), 0.0f) << "still covered while the description shows";
  // After the 21 and 3 frames above, 60 more reach the opening: the mask must not be fully open
  // yet, and the next 24 frames finish it.
  Seconds(1.0f);
  EXPECT_LT(MaskScale(), Loading::kOpenScale);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(MaskScale(), Loading::kOpenScale);
  EXPECT_FALSE(loading->Masked->activeSelf());
  EXPECT_FALSE(loading->Mask->activeSelf());
  EXPECT_FALSE(loading->AllGameDes[0]->activeSelf());
  EXPECT_FALSE(loading->IsTransitioning());
}

TEST_F(LoadingTest, TheDescriptionScreensTakeTurnsFromTheSavedIndex) {
  // The index saved beforehand, the screen expected for it and the index saved for the next time.
  // With three screens, 2 is the last and 0 follows; 7 and -3 lie outside 0 to 2 and count as 0.
  struct Case {
    int stored;
    int shown;
    int next;
  };
  // A damaged index still shows a screen.
  const Case cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 0}, {7, 0, 1}, {-3, 0, 1}};
  for (const Case& c : cases) {
    GameDataManager::Instance().SetIntValue(GameDataManager::DataKey::GameDesIndex, c.stored);
    // Even indices load B and odd ones A; -3 also picks A, since its remainder in C++ is -1, not
    // 0.
    Loading::LoadScene(c.stored % 2 == 0 ? "B" : "A");
    EXPECT_EQ(loading->CurrentGameDesIndex, c.shown) << "stored " << c.stored;
    EXPECT_TRUE(loading->AllGameDes[static_cast<std::size_t>(c.shown)]->activeSelf());
    EXPECT_EQ(GameDataManager::Instance().GetIntValue(GameDataManager::DataKey::GameDesIndex), c.next);
    // These 120 frames exceed the 108 that the first test allows for a whole transition, so the
    // next case starts from rest.
    Seconds(2.0f);
    EXPECT_FALSE(loading->AllGameDes[static_cast<std::size_t>(c.shown)]->activeSelf());
  }
}

TEST_F(LoadingTest, ASecondLoadingRemovesItselfAndTheFirstStaysInCharge) {
  EXPECT_TRUE(Loading::CanPlayAni);
  EXPECT_TRUE(loading->gameObject().isKept());
  Loading& second = Build();
  // The second one is marked destroyed as soon as it is built, before a frame has run.
  EXPECT_TRUE(second.gameObject().isDestroyed());
  EXPECT_EQ(Loading::Instance, loading);
  loop->RunFrames(1);
  Loading::LoadScene("B");
  EXPECT_TRUE(loading->IsTransitioning());
}

TEST_F(LoadingTest, WithoutALoadingTheSceneLoadsDirectly) {
  engine::Destroy(loading->gameObject());
  loop->RunFrames(1);
  Loading::CanPlayAni = false;
  Loading::LoadScene("B");
  loop->RunFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "B");
  // A shown description would have moved the saved index from 0 to 1.
  EXPECT_EQ(GameDataManager::Instance().GetIntValue(GameDataManager::DataKey::GameDesIndex), 0) << "no description shown";
}

}  // namespace
