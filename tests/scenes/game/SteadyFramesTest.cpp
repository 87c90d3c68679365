// Steady play in the game scene touches no heap: a swing on a shipped level's hook, and a free
// flight that wraps round the sides (the edges cut the trail in place), and a challenge that
// records the run while a ghost flies beside it.
#include <cmath>

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/GameDataManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "gameplay/Ball.h"
#include "level/ChallengeGhostStore.h"
#include "level/assembly/AssemblyFixture.h"
#include "scenes/game/GameScene.h"
#include "support/CountingNew.h"

namespace assemblytest {
namespace {

class GameSceneSteadyFrames : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    engine::Resources::ResetRoots();
    engine::Screen::SetSize(750, 1624);
    GameScene::Register();
    const CommonLevelConfig table(CommonLevelConfig::ResourcePath, 1);
    ASSERT_FALSE(table.LevelsConfigs.empty());
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = 1;
    config.LevelConfig = table.LevelsConfigs.front();
    engine::SceneManager::LoadScene(GameScene::kName);
    EventManager::instance().SetPublishObserver(nullptr);  // the record allocates
  }
  void TearDown() override {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
  }
  static Ball& TheBall() { return *engine::FindObjectOfType<Ball>(); }
};

TEST_F(GameSceneSteadyFrames, SwingingAndWrappingAllocateNothing) {
  loop->RunFrames(60);  // the first hook, and every first-time buffer filled
  ASSERT_TRUE(TheBall().Connected());
  {
    counting_new::Scope scope;
    loop->RunFrames(120);
    EXPECT_EQ(scope.Allocations(), 0) << "while swinging";
  }
  EventManager::instance().notify(MessageSystemEvents::Ball::OnAction);
  Ball& ball = TheBall();
  ASSERT_FALSE(ball.Connected());
  // Flat out to the right, held up: it crosses the view and wraps again and again.
  ball.BallRigidbody->SetGravityScale(0.0f);
  ball.BallRigidbody->SetVelocity({9.0f, 0.0f});
  loop->RunFrames(30);
  int wraps = 0;
  {
    counting_new::Scope scope;
    for (int i = 0; i < 120; ++i) {
      const float before = ball.transform().position().x;
      loop->Frame();
      if (std::abs(ball.transform().position().x - before) > 1.0f) ++wraps;
    }
    EXPECT_EQ(scope.Allocations(), 0) << "while flying and wrapping";
  }
  EXPECT_GE(wraps, 2);
}

TEST_F(GameSceneSteadyFrames, AChallengeWithItsGhostAllocatesNothing) {
  const ChallengeLevelConfig table(ChallengeLevelConfig::ResourcePath, 1);
  ASSERT_FALSE(table.LevelsConfigs.empty());
  GameSceneConfig& config = GameSceneConfig::Instance();
  config.Mode = GameMode::ChallengeMode;
  config.ChallengeLevelConfig = table.LevelsConfigs.front();
  const std::string& index = config.ChallengeLevelConfig.LevelIndex;
  GhostPath best;
  for (int i = 0; i < 600; ++i) best.Add({std::sin(static_cast<float>(i) * 0.1f), static_cast<float>(i) * 0.02f});
  GameDataManager::Instance().SetStringValue(GameDataManager::DataKey::ChallengeBestPre + index, "19.97");
  ChallengeGhostStore::Save(index, best, 19.97f);
  engine::SceneManager::LoadScene(GameScene::kName);
  loop->RunFrames(60);
  const engine::GameObject* ghost = engine::GameObject::Find("GhostBall");
  ASSERT_NE(ghost, nullptr);
  EXPECT_TRUE(ghost->activeSelf()) << "the ghost flies";
  counting_new::Scope scope;
  loop->RunFrames(120);
  EXPECT_EQ(scope.Allocations(), 0);
}

}  // namespace
}  // namespace assemblytest
