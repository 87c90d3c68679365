// The game scene run without a window on the virtual clock: the level GameSceneConfig names
// is assembled on the first frame, the destination waits at the map's top with the confetti
// beside it, the edges stand at the view's sides, the ball hooks by itself, a tap is the
// ball's action and an arrival sets the confetti off.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/CommonLevelConfig.h"
#include "data/GameLanguagesManager.h"
#include "data/LanguageConfig.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "gameplay/Ball.h"
#include "level/GameController.h"
#include "level/assembly/AssemblyFixture.h"
#include "scenes/game/GameScene.h"

namespace assemblytest {
namespace {

using engine::GameObject;
using engine::Vec2;
using Events = MessageSystemEvents;

constexpr float kHalfHeight = 5.4133333f;  // a 5-unit view on the 750 x 1624 reference screen
constexpr float kEdgeX = 2.5f + 0.25f;

class GameSceneRun : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    engine::Screen::SetSize(750, 1624);
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    GameScene::Register();
    for (int h : {4, 6, 8, 10}) WritePart("h" + std::to_string(h), h, json::array({NodeAt(1, 0.0, 0.9, h)}));
    // The shipped texts, so every label the scene binds finds its text.
    savedTexts_ = GameLanguagesManager::Instance().LanguageConfigs;
    GameLanguagesManager::Instance().LanguageConfigs = LanguageConfig(LanguageConfig::ResourcePath, 1).LanguageConfigs;
  }
  void TearDown() override {
    GameLanguagesManager::Instance().LanguageConfigs = savedTexts_;
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
  }

  void Play(GameMode mode, int level, const std::vector<std::string>& ids) {
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = mode;
    config.LevelIndex = level;
    config.LevelConfig = {};
    config.LevelConfig.MapPartIDs = ids;
    config.ChallengeLevelConfig = {};
    config.ChallengeLevelConfig.LevelIndex = std::to_string(level);
    config.ChallengeLevelConfig.MapPartIDs = ids;
    engine::SceneManager::LoadScene(GameScene::kName);
    published.clear();
  }
  // A root of the scene, or a child of one, active or not; a missing one fails the test.
  static GameObject& Object(std::string_view name) {
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (root->isDestroyed()) continue;
      if (root->name() == name) return *root;
      if (GameObject* found = root->FindChild(name)) return *found;
    }
    throw std::runtime_error("the scene has no " + std::string(name));
  }
  static Ball& TheBall() { return *Object("Ball").GetComponent<Ball>(); }

 private:
  LanguageConfig::Tables savedTexts_;
};

TEST_F(GameSceneRun, TheDestinationWaitsAtTheTopOfTheMapWithTheConfettiBeside) {
  struct Case {
    const char* what;
    std::vector<std::string> ids;
    float top;
    bool startsOnTheFinish;  // the ball waits at the origin
  };
  const std::vector<Case> cases{
      {"one part of height 8", {"h8"}, 8.0f, false},
      {"heights 6, 10 and 4", {"h6", "h10", "h4"}, 20.0f, false},
      {"no parts", {}, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play(GameMode::LevelMode, 3, c.ids);
    EXPECT_FALSE(Object("Destination").activeSelf()) << "hidden until the map is built";
    loop->Frame();
    EXPECT_FLOAT_EQ(Announced().MapLength, c.top);
    GameObject& destination = Object("Destination");
    EXPECT_TRUE(destination.activeSelf());
    EXPECT_EQ(destination.transform().position(), (Vec2{0.0f, c.top}));
    EXPECT_NEAR(Object("ConfettiLeft").transform().position().x, -2.5f, 1e-4f);
    EXPECT_NEAR(Object("ConfettiRight").transform().position().x, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Object("ConfettiLeft").transform().position().y, c.top);
    EXPECT_EQ(Object("ConfettiLeft").activeSelf(), c.startsOnTheFinish);
    EXPECT_EQ(Object("ConfettiRight").activeSelf(), c.startsOnTheFinish);
    EXPECT_EQ(Count(Events::Map::ArriveDes.str()), c.startsOnTheFinish ? 1 : 0);
  }
}

TEST_F(GameSceneRun, TheViewAndTheEdgesFitTheScreen) {
  Play(GameMode::LevelMode, 3, {"h8"});
  loop->Frame();
  EXPECT_NEAR(engine::Camera::main()->orthographicSize(), kHalfHeight, 1e-4f);
  EXPECT_NEAR(Object("RightEdge").transform().position().x, kEdgeX, 1e-4f);
  EXPECT_NEAR(Object("LeftEdge").transform().position().x, -kEdgeX, 1e-4f);
  EXPECT_NEAR(Object("BottomEdge").transform().localPosition().y, -kHalfHeight, 1e-4f);

  // A taller screen sees more height, never more width.
  engine::Screen::SetSize(750, 1800);
  Play(GameMode::LevelMode, 3, {"h8"});
  loop->Frame();
  EXPECT_NEAR(engine::Camera::main()->orthographicSize(), 2.5f * 1800.0f / 750.0f, 1e-4f);
  EXPECT_NEAR(Object("RightEdge").transform().position().x, kEdgeX, 1e-4f);
}

TEST_F(GameSceneRun, TheMapIsAskedForInTheLevelsModeWithItsBackground) {
  struct Case {
    const char* what;
    GameMode mode;
    int level;
    int tutorials;
    int randomBackground;
  };
  const std::vector<Case> cases{
      {"level 5", GameMode::LevelMode, 5, 1, 0},
      {"level 6", GameMode::LevelMode, 6, 1, 1},
      {"a challenge", GameMode::ChallengeMode, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.mode, c.level, {"h6", "h4"});
    loop->Frame();
    EXPECT_EQ(Count(Events::Game::InitTutorials.str()), c.tutorials);
    EXPECT_EQ(Count(Events::Game::RandomGameBg.str()), c.randomBackground);
    EXPECT_EQ(Count(Events::Map::InitLevelModeMap.str()), c.mode == GameMode::LevelMode ? 1 : 0);
    EXPECT_EQ(Count(Events::Map::InitChallengeModeMap.str()), c.mode == GameMode::ChallengeMode ? 1 : 0);
    EXPECT_FLOAT_EQ(Announced().MapLength, 10.0f);
    // The tutorials hear of the level before the map exists.
    const auto at = [&](const EventName& name) {
      return std::find_if(published.begin(), published.end(), [&](const Published& p) { return p.name == name.str(); });
    };
    if (c.tutorials > 0) {
      EXPECT_LT(at(Events::Game::InitTutorials), at(Events::Map::MapInitFinish));
    }
  }
}

TEST_F(GameSceneRun, OnAShippedLevelTheBallHooksByItselfAndATapLetsGo) {
  engine::Resources::ResetRoots();
  const CommonLevelConfig table(CommonLevelConfig::ResourcePath, 1);
  ASSERT_FALSE(table.LevelsConfigs.empty());
  // Level 1's map played as level 3: level 1's lesson would cover the screen and take the tap.
  Play(GameMode::LevelMode, 3, table.LevelsConfigs.front().MapPartIDs);
  loop->Frame();
  EXPECT_GT(Announced().MapLength, 5.0f);
  EXPECT_EQ(Count(Events::Ball::FindAndConnectTarget.str()), 0);
  loop->RunFrames(5);
  EXPECT_EQ(Count(Events::Ball::FindAndConnectTarget.str()), 0) << "not before a tenth of a second";
  loop->RunFrames(20);
  EXPECT_EQ(Count(Events::Ball::FindAndConnectTarget.str()), 1);
  ASSERT_TRUE(TheBall().Connected());
  // Nothing is complained of, a label the language binding finds unwired included.
  const std::vector<std::string> complaints = Complaints();
  EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);

  engine::Input::Tap({375.0f, 800.0f});
  loop->Frame();
  EXPECT_EQ(Count(Events::Ball::OnAction.str()), 1);
  EXPECT_FALSE(TheBall().Connected());
}

// Tap to action: a touch queued through the input queue before a frame acts in that frame,
// whether it lets the hooked ball go or throws the line from a free ball.
TEST_F(GameSceneRun, ATapQueuedBeforeAFrameActsInThatFrame) {
  engine::Resources::ResetRoots();
  const CommonLevelConfig table(CommonLevelConfig::ResourcePath, 1);
  ASSERT_FALSE(table.LevelsConfigs.empty());
  Play(GameMode::LevelMode, 3, table.LevelsConfigs.front().MapPartIDs);
  loop->RunFrames(26);
  ASSERT_TRUE(TheBall().Connected());
  for (int tap = 0; tap < 4; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    const bool hooked = TheBall().Connected();
    const int before = Count(Events::Ball::OnAction.str());
    engine::Input::Tap({375.0f, 800.0f});
    loop->Frame();
    EXPECT_EQ(Count(Events::Ball::OnAction.str()), before + 1) << (hooked ? "a release" : "a throw");
    loop->RunFrames(12);  // the line settles before the next tap
    EXPECT_EQ(Count(Events::Ball::OnAction.str()), before + 1) << "one tap, one action";
  }
}

TEST_F(GameSceneRun, ReachingTheDestinationSetsTheConfettiOff) {
  Play(GameMode::LevelMode, 3, {"h8"});
  loop->Frame();
  // Thrown up from below the finish, past its hooks.
  Ball& ball = TheBall();
  ball.transform().SetPosition({0.5f, 7.0f});
  ball.BallRigidbody->SetVelocity({0.0f, 6.0f});
  loop->RunFrames(20);
  EXPECT_EQ(Count(Events::Map::ArriveDes.str()), 1);
  EXPECT_TRUE(Object("ConfettiLeft").activeSelf());
  EXPECT_TRUE(Object("ConfettiRight").activeSelf());
  EXPECT_GT(Object("ConfettiLeft").GetComponent<engine::ParticleSystem>()->particleCount(), 0);
  EXPECT_EQ(Object("GameController").GetComponent<GameController>()->CurrentGameStatus, GameStatus::Win);
}

}  // namespace
}  // namespace assemblytest
