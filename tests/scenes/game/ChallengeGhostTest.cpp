// The challenge ghost in the game scene: the path a winning run leaves is where the ball was
// at each moment of the challenge clock, to within two hundredths of a unit, and the next
// attempt flies it there; in level mode there is no ghost.
#include <string>
#include <vector>

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/GameDataManager.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "gameplay/Ball.h"
#include "level/ChallengeGhostStore.h"
#include "level/GameController.h"
#include "level/assembly/AssemblyFixture.h"
#include "scenes/game/GameScene.h"

namespace assemblytest {
namespace {

struct Moment {
  float time;
  engine::Vec2 at;
};

class ChallengeGhostRun : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    engine::Resources::ResetRoots();
    engine::Screen::SetSize(750, 1624);
    GameScene::Register();
    EventManager::instance().SetPublishObserver(nullptr);
    engine::PlayerPrefs::OpenInMemory();  // no best time, no ghost
  }
  void TearDown() override {
    engine::PlayerPrefs::OpenInMemory();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
  }
  void Load(GameMode mode) {
    const ChallengeLevelConfig table(ChallengeLevelConfig::ResourcePath, 1);
    ASSERT_FALSE(table.LevelsConfigs.empty());
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = mode;
    config.LevelIndex = 1;
    config.ChallengeLevelConfig = table.LevelsConfigs.front();
    config.LevelConfig = CommonLevelConfig(CommonLevelConfig::ResourcePath, 1).LevelsConfigs.front();
    engine::SceneManager::LoadScene(GameScene::kName);
  }
  // The ball's place after each of `frames` frames, by the challenge clock.
  std::vector<Moment> Play(int frames) {
    std::vector<Moment> moments;
    for (int i = 0; i < frames; ++i) {
      loop->Frame();
      const GameController* rules = engine::FindObjectOfType<GameController>();
      moments.push_back({rules->UsedTime, engine::FindObjectOfType<Ball>()->transform().position()});
    }
    return moments;
  }
  static std::string Stored() {
    return GameDataManager::Instance().GetStringValue(
        ChallengeGhostStore::Key(GameSceneConfig::Instance().ChallengeLevelConfig.LevelIndex), "");
  }
};

TEST_F(ChallengeGhostRun, AWinLeavesThePathTheBallFlewAndTheNextAttemptFliesIt) {
  Load(GameMode::ChallengeMode);
  std::vector<Moment> run = Play(90);                                    // the first hook and a swing
  EventManager::instance().notify(MessageSystemEvents::Ball::OnAction);  // let go
  const std::vector<Moment> flight = Play(60);
  run.insert(run.end(), flight.begin(), flight.end());
  ASSERT_TRUE(Stored().empty());
  // The finish, as the arrival makes it.
  EventManager::instance().notify(MessageSystemEvents::Map::ArriveDes);
  loop->Frame();
  const GhostPath::Decoded ghost = GhostPath::Decode(Stored());
  ASSERT_TRUE(ghost.path.has_value()) << ghost.problem << " in \"" << Stored().substr(0, 40) << "\"";
  EXPECT_NEAR(ghost.path->Duration(), run.back().time, 1.0f / 30.0f);
  // Between two samples the ghost goes straight, so it cuts the corner of a bounce off a
  // block by a few hundredths; everywhere else it is on the ball's path.
  int close = 0;
  int compared = 0;
  for (const Moment& m : run) {
    if (m.time > ghost.path->Duration()) break;
    const float off = engine::Vec2::Distance(*ghost.path->At(m.time), m.at);
    EXPECT_LT(off, 0.1f) << "at " << m.time << " s";
    close += off < 0.02f ? 1 : 0;
    ++compared;
  }
  EXPECT_GE(close, compared * 95 / 100) << close << " of " << compared << " moments within 0.02";

  // The next attempt: the ghost flies where the ball was, by the clock.
  Load(GameMode::ChallengeMode);
  for (int i = 0; i < 120; ++i) {
    loop->Frame();
    const engine::GameObject* ball = engine::GameObject::Find("GhostBall");
    ASSERT_NE(ball, nullptr) << "frame " << i;
    const float time = engine::FindObjectOfType<GameController>()->UsedTime;
    EXPECT_LT(engine::Vec2::Distance(ball->transform().position(), *ghost.path->At(time)), 1e-4f);
  }
}

TEST_F(ChallengeGhostRun, ALevelHasNoGhost) {
  Load(GameMode::LevelMode);
  Play(60);
  EXPECT_EQ(engine::GameObject::Find("GhostBall"), nullptr);
  EventManager::instance().notify(MessageSystemEvents::Map::ArriveDes);
  loop->Frame();
  EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace assemblytest
