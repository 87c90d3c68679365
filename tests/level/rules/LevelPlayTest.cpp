// Level start, touches, hooks and the help pauses, played on the compact scene.
#include "CaseName.h"
#include "RulesWorld.h"

namespace rulestest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

// One level start and what it should prepare. The kind is the level's Mode text, where "" is a
// plain level and "1" and "3" open with a highlight. The perfect sector narrows with the level: 30
// degrees at 1 and 2, about 25.33 at 4 and 16 from 6 on.
struct StartCase {
  GameMode mode;
  int level;
  const char* kind;
  int propsRefreshes;
  bool guide;
  bool slow;
  bool highlight;
  bool propsDialog;
  bool perfectCounts;
  float perfectAngle;
};

class LevelStartTest : public RulesWorld, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStartTest, PreparesPropsPopupsAndThePerfectSector) {
  const StartCase& c = GetParam();
  // The whole configuration is written before Build, since the start logic reads it during the
  // frame that Build runs.
  auto& config = GameSceneConfig::Instance();
  config.Mode = c.mode;
  config.LevelIndex = c.level;
  config.LevelConfig.Mode = c.kind;
  Build();
  // One refresh is expected for each prop switched on at the start: one at level 2 for the guide,
  // two at level 6 for guide and slow motion, none at level 7, where the dialog lets the player
  // choose.
  EXPECT_EQ(Count("Game.RefreshPropsUseStatus"), c.propsRefreshes);
  EXPECT_EQ(config.PropsStatus.at(PropsType::Guide), c.guide);
  EXPECT_EQ(config.PropsStatus.at(PropsType::Slow), c.slow);
  EXPECT_EQ(Count("Game.ShowLevelContentHighlight"), c.highlight ? 1 : 0);
  // The highlight goes first. A level that has both, such as level 9 of kind "3", shows no dialog
  // yet at its start.
  EXPECT_EQ(Count("Game.ShowSelectPropsDialog"), c.propsDialog && !c.highlight ? 1 : 0);
  // Either pop-up alone is enough to hold the level in StandBy; without one, play starts in the
  // first frame.
  EXPECT_EQ(status(), c.highlight || c.propsDialog ? GameStatus::StandBy : GameStatus::Playing);
  EXPECT_EQ(Count("Game.SetPerfectAngleStatus"), c.perfectCounts ? 1 : 0);
  EXPECT_NEAR(GlobalConfig::PerfectAngle, c.perfectAngle, 1e-4f);
  // The rules judge a release by GlobalConfig::PerfectAngle and the player sees the guide circle,
  // so both must hold the same angle.
  EXPECT_NEAR(parts.guide->GuideCircleParts.front().Angle, c.perfectAngle, 1e-4f);
  EXPECT_EQ(Count("Game.RegisterGameController"), 1);
  EXPECT_EQ(rewards->GameControllerRef, controller);
  EXPECT_EQ(Count("Game.RandomGameBg"), c.mode == GameMode::ChallengeMode || c.level > 5 ? 1 : 0);
  EXPECT_TRUE(destination->activeSelf());
  // The finish and the confetti are placed at the length of the map that MapAnswer supplies, and
  // the confetti stays hidden until a win.
  EXPECT_FLOAT_EQ(destination->transform().position().y, kMapLength);
  EXPECT_FLOAT_EQ(confettiLeft->transform().position().y, kMapLength);
  EXPECT_FALSE(confettiLeft->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelStartTest,
    ::testing::Values(StartCase{GameMode::LevelMode, 1, "", 0, false, false, false, false, false, 30.0f},
                      StartCase{GameMode::LevelMode, 2, "", 1, true, false, false, false, true, 30.0f},
                      StartCase{GameMode::LevelMode, 4, "", 1, true, false, false, false, true,
                                2.0f * (8.0f + 14.0f / 3.0f)},
                      StartCase{GameMode::LevelMode, 6, "", 2, true, true, false, false, true, 16.0f},
                      StartCase{GameMode::LevelMode, 7, "", 0, false, false, false, true, true, 16.0f},
                      StartCase{GameMode::LevelMode, 6, "1", 0, false, false, true, false, false, 16.0f},
                      StartCase{GameMode::LevelMode, 9, "3", 0, false, false, true, true, true, 16.0f},
                      StartCase{GameMode::ChallengeMode, 9, "", 0, false, false, false, false, true, 16.0f}),
    [](const auto& p) {
      return (p.param.mode == GameMode::ChallengeMode ? "Challenge" : "Level") + std::to_string(p.param.level) +
             (p.param.kind[0] != 0 ? "_kind_" + CaseName(p.param.kind) : std::string());
    });

// For a level with both pop-ups the order is highlight, props dialog, play, and the status stays
// StandBy until the dialog is answered.
TEST_F(RulesWorld, KeysLevelShowsThePropsDialogAfterItsHighlight) {
  GameSceneConfig::Instance().LevelIndex = 9;
  GameSceneConfig::Instance().LevelConfig.Mode = "3";
  Build();
  // The rules alone: an interface without a props dialog would answer with play at once.
  engine::Destroy(ui->gameObject());
  Frames(1);
  EXPECT_EQ(Count("Game.ShowSelectPropsDialog"), 0);
  Publish(Events::Game::LevelModeHighlightFinish);
  EXPECT_EQ(Count("Game.ShowSelectPropsDialog"), 1);
  EXPECT_EQ(status(), GameStatus::StandBy);
  Publish(Events::Game::OnClickPlayInSelectPropsDialog);
  EXPECT_EQ(status(), GameStatus::Playing);
  EXPECT_EQ(LastPayload<bool>("GlobalCanvas.SetBallSkinStoreButtonVisiable"), true);
}

TEST_F(RulesWorld, BallHooksItsFirstNodeAndTheFirstTouchReleasesIt) {
  GameSceneConfig::Instance().LevelIndex = 3;
  MakeNode({0.0f, 1.0f});
  // This ball is not floating: it keeps the gravity and drag of SwingTuning, so it starts as it
  // would in play.
  Build({0.0f, 0.0f}, false);
  Seconds(0.3f);
  ASSERT_TRUE(ball().Connected()) << "the first hook needs no touch";
  EXPECT_EQ(Count("Ball.SetBallLineMaxLength"), 0);
  engine::Input::Tap({225.0f, 500.0f});
  Frames(1);
  EXPECT_FALSE(ball().Connected());
  EXPECT_EQ(LastPayload<bool>("GlobalCanvas.SetBallSkinStoreButtonVisiable"), false);
  EXPECT_EQ(LastPayload<bool>("Game.SetChallengeButtonVisiable"), false);
  // The line gets its limit of 1.5 only with the first touch, which is why nothing was published
  // for the first hook above.
  EXPECT_FLOAT_EQ(LastPayload<float>("Ball.SetBallLineMaxLength"), 1.5f);
  EXPECT_TRUE(controller->IsBallInAir);
  // The clock starts with play and not with the first touch: the 18 frames before the tap already
  // count.
  EXPECT_GT(controller->UsedTime, 0.3f);
}

// StandBy blocks both the action and the clock, so a tap made while a dialog is open is not
// carried out.
TEST_F(RulesWorld, TouchesAreNotReadInStandBy) {
  GameSceneConfig::Instance().LevelIndex = 7;  // the props dialog keeps the level waiting
  Build();
  engine::Input::Tap({225.0f, 500.0f});
  Frames(2);
  EXPECT_EQ(Count("Ball.OnAction"), 0);
  EXPECT_FLOAT_EQ(controller->UsedTime, 0.0f);
}

// The highlight follows the ball and is held by one node at a time. From 0 the node at 1 is the
// nearer; from 3.2 the node at 3 is 0.2 away and the other 2.2, so the highlight moves and the old
// one goes dark.
TEST_F(RulesWorld, FreeBallHighlightsTheNodeATapWouldHook) {
  Node& near = MakeNode({0.0f, 1.0f});
  Node& far = MakeNode({0.0f, 3.0f});
  Build({0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(controller->HighLightNode, &near);
  PutBall({0.0f, 3.2f});
  Frames(2);
  EXPECT_EQ(controller->HighLightNode, &far);
  EXPECT_FALSE(near.HighLight->activeSelf());
  EXPECT_TRUE(far.HighLight->activeSelf());
}

// Progress is the ball's height over the map length, here 20 / 40 = 0.5. Dropping back to 8 would
// give 0.2, but the value never falls.
TEST_F(RulesWorld, ProgressKeepsItsBest) {
  Build({0.0f, 20.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(controller->Progress, 0.5f);
  PutBall({0.0f, 8.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(controller->Progress, 0.5f);
}

class Vibration : public RulesWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(Vibration, OnHookOnlyWhenSwitchedOn) {
  GameDataManager::Instance().SetBoolValue(Key::IsVibratorOn, GetParam());
  Build();
  // Calls made to the host during the start are thrown away, so only those caused by the hook are
  // searched.
  host->TakeCalls();
  Publish(Events::Ball::OnConnectNode);
  const auto calls = host->TakeCalls();
  const bool vibrated = std::any_of(calls.begin(), calls.end(), [](const engine::TestHost::Call& call) {
    // Both the method and the full argument list must match: a single argument of 100.
    return call.method == "vibrator" && call.args == std::vector<engine::HostArg>{100};
  });
  EXPECT_EQ(vibrated, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Setting, Vibration, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "On" : "Off"); });

// The reminder needs three things in this order: the request, a first touch that starts its watch,
// and a release that puts the ball in the air. It then stops time until the top layer is tapped,
// and that tap also performs the ball's action.
TEST_F(RulesWorld, LineRangeReminderPausesAndATapResumesTheSlowMotion) {
  Build({0.0f, 2.0f});
  Publish(Events::Game::RemindUserToHookNode);
  // Slow motion is on before the pause, so the test can tell restoring the earlier scale of 0.15
  // from simply setting it to 1.
  Publish(Events::Game::SetSlowDownStatus, true);
  engine::Input::Tap({225.0f, 500.0f});  // the first touch starts the reminder's watch
  Frames(1);
  Publish(Events::Ball::OnReleaseConnectedTarget, 120.0f);  // the ball is in the air
  Frames(2);
  EXPECT_EQ(Count("Game.ShowTutorialForLineRangeDialog"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(LastPayload<std::string>("Game.SetBeginingMessage"), "remind_hook_des_2");
  // The first touch may have caused actions of its own, so the taps below are measured against
  // this count.
  const int actions = Count("Ball.OnAction");
  controller->OnTapTopInputLayer();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f) << "the pause gives the slow motion back";
  EXPECT_EQ(Count("Ball.OnAction"), actions + 1);
  EXPECT_EQ(LastPayload<std::string>("Game.SetBeginingMessage"), "help_throw_des_1");
  controller->OnTapTopInputLayer();  // the action runs once
  EXPECT_EQ(Count("Ball.OnAction"), actions + 1);
  Frames(3);
  EXPECT_EQ(Count("Game.ShowTutorialForLineRangeDialog"), 1) << "at most once a level";
}

// This help also stops time, but no slow motion was on, so the tap brings the scale back to 1.
TEST_F(RulesWorld, WrongDirectionHelpPausesUntilTheTopLayerIsTapped) {
  GameSceneConfig::Instance().LevelIndex = 1;
  MakeNode({1.5f, 0.0f});
  Build({0.0f, 0.0f});
  Publish(Events::Game::HelpPlayerThrowAtRightDir);
  Publish(Events::Ball::OnReleaseConnectedTarget, 120.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Count("Game.ShowTopInputLayer"), 1);
  EXPECT_EQ(Count("Game.SetFingerAni"), 0) << "level 1 shows the finger only after its tutorial's OK";
  // An id of 0 means no routine: the check has ended itself by the time the pause is shown and
  // cannot pause the level again.
  EXPECT_EQ(controller->IncorrectDirCheckRoutine.id(), 0u);
  controller->OnTapTopInputLayer();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(LastPayload<bool>("Game.SetFingerAni"), false);
}

// A huge stored skin name (an edited save) is named in the log cut to a readable length.
TEST_F(RulesWorld, AnUnknownSkinOfAMegabyteIsNamedCutShort) {
  // The name goes straight into the saved preferences before Build, as an edited save would supply
  // it: 1 << 20 is 1048576 characters, the size the log line has to state.
  engine::PlayerPrefs::SetString(GameDataManager::DataKey::CurrentBallSkin, std::string(1 << 20, 's'));
  // Lines logged so far are dropped, so the search below sees only what Build writes.
  engine::log::TakeCaptured();
  Build();
  std::vector<std::string> named;
  for (const auto& line : engine::log::TakeCaptured()) {
    if (line.text.find("which the skin table lacks") != std::string::npos) named.push_back(line.text);
  }
  ASSERT_EQ(named.size(), 1u);
  EXPECT_LT(named[0].size(), 300u);
  EXPECT_NE(named[0].find("(1048576 bytes)"), std::string::npos) << named[0].substr(0, 200);
}

}  // namespace
}  // namespace rulestest
