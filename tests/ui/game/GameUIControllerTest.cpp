// The interface's continue: the fail panel goes, "Game.Continue" goes out, the finger hint
// follows half a second of game time later, and a forgiven fall takes the same road.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "platform/HeartBeatStatus.h"
#include "support/EngineReset.h"
#include "ui/game/GameUIController.h"

namespace {

using Events = MessageSystemEvents;

class GameUIContinue : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    EventManager::instance().SetPublishObserver(
        [this](std::string_view name, const EventMessage*) { published.emplace_back(name); });
    engine::BuildScope scope;
    panel = &engine::GameObject::Create("FailPanel");
    finger = &engine::GameObject::Create("FingerHint");
    finger->SetActive(false);
    pause = &engine::GameObject::Create("PauseButton");
    pause->SetActive(false);
    ui = &engine::GameObject::Create("GameUI").AddComponent<GameUIController>();
    ui->FailPanelForLevelsMode = panel;
    ui->FingerAni = finger;
    ui->PauseButton = pause;
  }
  void TearDown() override {
    EventManager::instance().SetPublishObserver(nullptr);
    testsupport::ResetEngine();
  }
  int Count(std::string_view name) const {
    return static_cast<int>(std::count(published.begin(), published.end(), name));
  }

  std::unique_ptr<engine::MainLoop> loop;
  engine::GameObject* panel = nullptr;
  engine::GameObject* finger = nullptr;
  engine::GameObject* pause = nullptr;
  GameUIController* ui = nullptr;
  std::vector<std::string> published;
};

TEST_F(GameUIContinue, HidesThePanelAndResumes) {
  ui->ContinueGame();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_EQ(Count("Game.Continue"), 1);
  loop->RunFrames(25);
  EXPECT_FALSE(finger->activeSelf()) << "the hint waits half a second";
  loop->RunFrames(10);
  EXPECT_TRUE(finger->activeSelf());
}

TEST_F(GameUIContinue, ForgivenFallContinuesWithoutThePanel) {
  panel->SetActive(false);
  EventManager::instance().notify(Events::Game::ContinueDirectly);
  EXPECT_EQ(Count("Game.Continue"), 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(GameUIContinue, DestroyedInterfaceNoLongerAnswers) {
  engine::Destroy(ui->gameObject());
  EventManager::instance().notify(Events::Game::ContinueDirectly);
  EXPECT_EQ(Count("Game.Continue"), 0);
}

// A rewarded video may end after its scene has been unloaded (a replay during the video, a
// headless run with no overlay to hold the player): its answer must not reach the old panel.
TEST_F(GameUIContinue, AVideoThatEndsAfterTheInterfaceIsGoneCallsNothing) {
  std::vector<PayloadTable> requests;
  EventManager::instance().SetPublishObserver([&](std::string_view name, const EventMessage* msg) {
    if (name == Events::Ads::PlayRewardVideo) requests.push_back(msg->getParam<PayloadTable>());
  });
  HeartBeatStatus::Instance().IsRADValid = true;
  int finished = 0;
  int cancelled = 0;
  ASSERT_TRUE(ui->RequestRewardVideo([&] { ++finished; }, [&] { ++cancelled; }));
  ASSERT_TRUE(ui->RequestRewardVideo([&] { ++finished; }, [&] { ++cancelled; }));
  ASSERT_EQ(requests.size(), 2u);
  const auto answer = [&](std::size_t i, const char* key) {
    std::any_cast<std::function<void()>>(requests[i].at(key))();
  };
  answer(0, "OnRewardVideoFinish");
  EXPECT_EQ(finished, 1) << "a live interface hears its video";
  engine::Destroy(ui->gameObject());
  answer(1, "OnRewardVideoCancel");
  loop->RunFrames(2);  // the object is freed at the frame's end
  answer(1, "OnRewardVideoFinish");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(cancelled, 0);
  HeartBeatStatus::Instance().IsRADValid = false;
}

}  // namespace
