// Wins, falls, restarts, continues and keys, played on the compact scene.
#include "CaseName.h"
#include "RulesWorld.h"

namespace rulestest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

// One level to win and what the save should hold afterwards. The rows sit at the limits: 10 still
// sends a basic-level event and 11 no longer does, while 20 equals the ChallengeModeUnlockLevel
// set in RulesWorld::SetUp, so winning it lights the challenge dot.
struct WinCase {
  int level;
  int nextAfter;
  int skinDot;
  int challengeDot;
  const char* basicEvent;  // null: none
};

class LevelWin : public RulesWorld, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LevelWin, StoresTheNextLevelAndItsDots) {
  const WinCase& c = GetParam();
  // Level and save have to be in place before Build, because Build already runs the frame that
  // starts the level.
  GameSceneConfig::Instance().LevelIndex = c.level;
  Save(Key::NextLevel, c.level);
  // A count above zero is stored first, so that the zero expected after the win shows the win
  // cleared it.
  Save(Key::CurrentLevelFailCount, 3);
  Build();
  Publish(Events::Map::ArriveDes);
  EXPECT_EQ(status(), GameStatus::Win);
  EXPECT_EQ(Saved(Key::NextLevel), c.nextAfter);
  EXPECT_EQ(Saved(Key::ShowSkinStoreRedPoint), c.skinDot);
  EXPECT_EQ(Saved(Key::ShowChallengeRedPoint), c.challengeDot);
  EXPECT_EQ(Saved(Key::CurrentLevelFailCount), 0);
  EXPECT_EQ(Count("Game.Win"), 1);
  EXPECT_EQ(LastPayload<std::string>("Analytics.LevelComplete"), std::to_string(c.level));
  if (c.basicEvent != nullptr) {
    EXPECT_EQ(LastPayload<std::string>("Analytics.CommonEvent"), c.basicEvent);
  } else {
    // Count covers everything since SetUp, so this also rules out such an event during the level
    // start.
    EXPECT_EQ(Count("Analytics.CommonEvent"), 0);
  }
  EXPECT_TRUE(confettiLeft->activeSelf());
  EXPECT_TRUE(confettiRight->activeSelf());
  // A second arrival changes nothing.
  Publish(Events::Map::ArriveDes);
  EXPECT_EQ(Saved(Key::NextLevel), c.nextAfter);
  EXPECT_EQ(Count("Game.Win"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelWin,
                         ::testing::Values(WinCase{3, 4, 1, 0, "Game_FinishBasicLevel-3"},
                                           WinCase{10, 11, 0, 0, "Game_FinishBasicLevel-10"},
                                           WinCase{11, 12, 0, 0, nullptr}, WinCase{20, 21, 0, 1, nullptr}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

// A fall is judged by the height of the camera. At 1.9 it is forgiven, at 2.5 it restarts the
// level and counts as a failure, and at exactly 2.0 it restarts the level without counting.
struct FallCase {
  float cameraY;
  bool forgiven;
  int failsCounted;
};

class LevelFall : public RulesWorld, public ::testing::WithParamInterface<FallCase> {};

TEST_P(LevelFall, IsForgivenEarlyAndRestartsLater) {
  const FallCase& c = GetParam();
  Save(Key::CurrentLevelFailCount, 0);
  Build();
  // The bottom edge is a child of the camera, so the camera moves first and DropBallOut then
  // measures from the edge's new place.
  SetCameraY(c.cameraY);
  DropBallOut();
  // The ball has to stay out for one second. These 54 frames fall short of it, and the 12 frames
  // below bring the total to 1.1 s.
  Seconds(0.9f);
  EXPECT_EQ(Count("Game.ContinueDirectly") + Count("Game.ResetCamera"), 0) << "0.9 s out is not a fall yet";
  Seconds(0.2f);
  EXPECT_EQ(Count("Game.Fail"), 0) << "level mode never opens the panel for a fall";
  EXPECT_EQ(Saved(Key::CurrentLevelFailCount), c.failsCounted);
  // The skip button is prepared exactly when a failure is counted, so the row at 2.0 expects
  // neither.
  EXPECT_EQ(Count("Game.InitSkipButton"), c.failsCounted);
  if (c.forgiven) {
    EXPECT_EQ(Count("Game.ContinueDirectly"), 1);
    EXPECT_EQ(Count("Game.Continue"), 1);
    EXPECT_EQ(controller->ContinueCount, 1);
    EXPECT_EQ(Count("Game.ResetCamera"), 0);
    EXPECT_GT(ball().BallRigidbody->velocity().y, 0.0f) << "the ball is thrown back up";
    return;
  }
  // A restart has two stages. First the camera is reset while the ball is hidden and the level
  // waits in StandBy; about half a second later the ball returns to its start position and play
  // goes on. No continue is used up.
  EXPECT_EQ(Count("Game.ResetCamera"), 1);
  EXPECT_EQ(status(), GameStatus::StandBy);
  EXPECT_FALSE(ball().gameObject().activeSelf());
  Seconds(0.55f);
  EXPECT_EQ(Count("Ball.ReviveFromStartPosition"), 1);
  EXPECT_TRUE(ball().gameObject().activeSelf());
  EXPECT_EQ(status(), GameStatus::Playing);
  EXPECT_EQ(LastPayload<bool>("Game.SetFingerAni"), true);
  EXPECT_EQ(Count("Ball.SetBallLineMaxLength"), 1);
  EXPECT_EQ(controller->ContinueCount, 0);
}

INSTANTIATE_TEST_SUITE_P(CameraHeights, LevelFall,
                         ::testing::Values(FallCase{1.9f, true, 0}, FallCase{2.5f, false, 1}, FallCase{2.0f, false, 0}),
                         [](const auto& p) { return "camera_at_" + NumberName(p.param.cameraY); });

// In challenge mode the same fall that would restart a level opens the fail panel, and play goes
// on only if the player continues.
TEST_F(RulesWorld, ChallengeFallOpensThePanelAndAContinueRevives) {
  GameSceneConfig::Instance().Mode = GameMode::ChallengeMode;
  Build();
  SetCameraY(2.5f);
  DropBallOut();
  Seconds(1.1f);
  ASSERT_EQ(Count("Game.Fail"), 1);
  const auto table = LastPayload<PayloadTable>("Game.Fail");
  // any_cast needs the exact stored type, so the reason is read as the enum and the continue count
  // as an int.
  EXPECT_EQ(std::any_cast<GameController::FailReason>(table.at("FailReason")),
            GameController::FailReason::BallFarFromNode);
  EXPECT_EQ(std::any_cast<int>(table.at("ContinueCount")), 0);
  EXPECT_EQ(status(), GameStatus::Fail);
  EXPECT_EQ(Saved(Key::CurrentLevelFailCount), 0) << "challenges count no level failures";

  // Continuing goes through the interface, as the player's button would, and the rules react to
  // the Game.Continue it publishes.
  ui->ContinueGame();
  EXPECT_EQ(Count("Game.Continue"), 1);
  EXPECT_EQ(Count("Game.MakeBottomObstaclesFall"), 1);
  EXPECT_EQ(controller->ContinueCount, 1);
  EXPECT_EQ(status(), GameStatus::Fail) << "play resumes a moment later";
  // The side edges are switched off for the length of the delay and come back together with
  // Playing.
  EXPECT_FALSE(leftEdge->activeSelf());
  Seconds(0.15f);
  EXPECT_EQ(status(), GameStatus::Playing);
  EXPECT_TRUE(leftEdge->activeSelf());
  EXPECT_TRUE(rightEdge->activeSelf());
  EXPECT_GT(ball().transform().position().y, BottomY() - 1.0f) << "revived and rising";
}

// The delay after a continue can meet an arrival in two ways. After a real failure the status is
// still Fail and the arrival must not win; after a forgiven fall the status is Playing, the
// arrival wins, and the end of the delay must not turn Win back into Playing.
TEST_F(RulesWorld, ArrivalWhileContinuingIsIgnoredAndAWinInsideTheDelayStays) {
  GameSceneConfig::Instance().Mode = GameMode::ChallengeMode;
  Build();
  SetCameraY(2.5f);
  DropBallOut();
  Seconds(1.1f);
  ui->ContinueGame();
  Publish(Events::Map::ArriveDes);
  EXPECT_EQ(Count("Game.Win"), 0) << "still Fail during the continue's delay";
  Seconds(0.15f);
  // A forgiven fall keeps Playing, so a win can come inside the delay; it must stay a win.
  SetCameraY(0.0f);
  // Publishing Continue directly starts the delay without a fall. The arrival follows in the same
  // frame, and the 0.15 s after it let the delay run out.
  Publish(Events::Game::Continue);
  Publish(Events::Map::ArriveDes);
  Seconds(0.15f);
  EXPECT_EQ(status(), GameStatus::Win);
}

// The number of keys needed is text, as in the level's ExtraData. With "3" needed, 2 keys fail, 3
// are just enough and 4 still win.
struct KeysCase {
  const char* needed;
  int collected;
  bool wins;
};

class KeysLevel : public RulesWorld, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysLevel, ArrivalCountsTheKeys) {
  const KeysCase& c = GetParam();
  auto& config = GameSceneConfig::Instance();
  config.LevelIndex = 5;
  config.LevelConfig.Mode = "3";
  config.LevelConfig.ExtraData = c.needed;
  // The level played is also the saved next level, so a win has to move it to 6 and a failure has
  // to leave it at 5.
  Save(Key::NextLevel, 5);
  Build();
  Publish(Events::Game::LevelModeHighlightFinish);  // a keys level opens with its highlight
  ASSERT_EQ(status(), GameStatus::Playing);
  for (int i = 0; i < c.collected; ++i) Publish(Events::Ball::OnCollectKey);
  // The running total is published with each key, so the last payload equals the number collected.
  // LastPayload would report a failure if no key were collected; the rows all have at least two.
  EXPECT_EQ(LastPayload<int>("Game.UpdateCollectedKeys"), c.collected);
  // LevelFall counts no failure with the camera at 2.0, so the camera is raised well above that
  // before an arrival that should count one.
  SetCameraY(3.0f);
  Publish(Events::Map::ArriveDes);
  if (c.wins) {
    EXPECT_EQ(status(), GameStatus::Win);
    EXPECT_EQ(Saved(Key::NextLevel), 6);
    return;
  }
  EXPECT_EQ(status(), GameStatus::Fail);
  const auto table = LastPayload<PayloadTable>("Game.Fail");
  EXPECT_EQ(std::any_cast<GameController::FailReason>(table.at("FailReason")),
            GameController::FailReason::NotEnoughKeys);
  EXPECT_EQ(Saved(Key::CurrentLevelFailCount), 1);
  EXPECT_EQ(Saved(Key::NextLevel), 5);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysLevel,
                         ::testing::Values(KeysCase{"3", 2, false}, KeysCase{"3", 3, true}, KeysCase{"3", 4, true}),
                         [](const auto& p) {
                           return std::string("needs_") + p.param.needed + "_has_" + std::to_string(p.param.collected);
                         });

// A key count that is not a number must not make the level impossible to win: the arrival wins,
// and the log tells which level and which text were at fault.
TEST_F(RulesWorld, KeysLevelWithAGarbledKeyCountSaysSoAndWins) {
  auto& config = GameSceneConfig::Instance();
  config.LevelIndex = 8;
  config.LevelConfig.Mode = "3";
  config.LevelConfig.ExtraData = "three";
  Build();
  SetCameraY(3.0f);
  Publish(Events::Map::ArriveDes);
  EXPECT_EQ(status(), GameStatus::Win);
  // Both the level and the quoted text have to stand in the same line, since two separate lines
  // would not tie the bad value to its level.
  bool named = false;
  for (const auto& line : engine::log::TakeCaptured()) {
    named =
        named || (line.text.find("level 8") != std::string::npos && line.text.find("\"three\"") != std::string::npos);
  }
  EXPECT_TRUE(named);
}

// PreparePerfectTap puts the level into StandBy, where a collected key neither raises the count
// nor publishes an update.
TEST_F(RulesWorld, KeyCollectedInStandByIsNotCounted) {
  Build();
  Publish(Events::Game::PreparePerfectTap);
  Publish(Events::Ball::OnCollectKey);
  EXPECT_EQ(controller->CollectedKeyCount, 0);
  EXPECT_EQ(Count("Game.UpdateCollectedKeys"), 0);
}

// Best times are stored as text with two decimals, and a lower time is better. Against "20.00" a
// run of 12.345 is stored as "12.35"; against "12.50" an equal run of 12.5 is no new best.
struct BestCase {
  const char* stored;  // null: none yet
  float used;
  const char* after;
  bool newBest;
};

class ChallengeBest : public RulesWorld, public ::testing::WithParamInterface<BestCase> {};

TEST_P(ChallengeBest, IsKeptOrBeatenWithTwoDecimals) {
  const BestCase& c = GetParam();
  GameSceneConfig::Instance().Mode = GameMode::ChallengeMode;
  // The "7" is the id that RulesWorld::SetUp gives the challenge, and it also comes back as the
  // payload of Analytics.LevelComplete.
  const std::string key = std::string(Key::ChallengeBestPre) + "7";
  if (c.stored != nullptr) GameDataManager::Instance().SetStringValue(key, c.stored);
  Save(Key::NextLevel, 9);
  Build();
  // The time is set after Build and no frame runs before the arrival, so the rules judge exactly
  // this value.
  controller->UsedTime = c.used;
  Publish(Events::Map::ArriveDes);
  EXPECT_EQ(status(), GameStatus::Win);
  EXPECT_EQ(GameDataManager::Instance().GetStringValue(key, "-1.00"), c.after);
  EXPECT_EQ(Count("Game.NewScoreInChallenge"), c.newBest ? 1 : 0);
  EXPECT_EQ(Count("Game.RefreshChallengeItems"), 1);
  EXPECT_EQ(LastPayload<std::string>("Analytics.LevelComplete"), "7");
  EXPECT_EQ(Saved(Key::NextLevel), 9) << "a challenge win leaves the level sequence alone";
}

INSTANTIATE_TEST_SUITE_P(
    Times, ChallengeBest,
    ::testing::Values(BestCase{nullptr, 12.5f, "12.50", true}, BestCase{"20.00", 12.345f, "12.35", true},
                      BestCase{"12.50", 12.5f, "12.50", false}, BestCase{"9.99", 12.5f, "9.99", false},
                      BestCase{"garbled", 3.0f, "3.00", true},
                      // None of these is a time a run could beat; each counts as none.
                      BestCase{"nan", 3.0f, "3.00", true}, BestCase{"inf", 3.0f, "3.00", true},
                      BestCase{"0.00", 3.0f, "3.00", true}, BestCase{"-7.50", 3.0f, "3.00", true}),
    [](const auto& p) {
      // GoogleTest accepts only letters, digits and underscores in these names, so texts such as
      // "-7.50" pass through CaseName and a missing best is spelled "none".
      return CaseName(std::string("best_") + (p.param.stored != nullptr ? p.param.stored : "none")) + "_run_" +
             NumberName(p.param.used);
    });

// Time out of view is counted in game time. At a scale of 0.15, 5 s of frames give 0.75 s, still
// under the one-second limit, and 2 s more give 1.05 s, which restarts the level.
TEST_F(RulesWorld, SlowMotionStretchesTheOutTime) {
  Build();
  SetCameraY(2.5f);
  Publish(Events::Game::SetSlowDownStatus, true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
  // The physics step shrinks with the time scale, from 1/60 to 0.0025, so slow motion still gets
  // about one step per frame.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.15f / 60.0f);
  EXPECT_EQ(engine::Time::targetFrameRate(), 399);
  DropBallOut();
  Seconds(5.0f);  // 0.75 s of game time
  EXPECT_EQ(Count("Game.ResetCamera"), 0);
  Seconds(2.0f);
  EXPECT_EQ(Count("Game.ResetCamera"), 1);
  Publish(Events::Game::SetSlowDownStatus, false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

// The time out of view must be unbroken. The ball is out for 0.9 s twice, 1.8 s in all, but a
// single frame above the edge in between sets the count back to zero.
TEST_F(RulesWorld, BackInViewRestartsTheOutTime) {
  Build();
  SetCameraY(2.5f);
  DropBallOut();
  Seconds(0.9f);
  PutBall({0.0f, BottomY() + 0.5f});
  Frames(1);
  DropBallOut();
  Seconds(0.9f);
  EXPECT_EQ(Count("Game.ResetCamera"), 0);
}

// A perfect-tap level waits in StandBy, so even 1.5 s below the edge do nothing. After the tap the
// fall counts as usual, and the restart has to end in Playing, because touches are not read in
// StandBy.
TEST_F(RulesWorld, PerfectTapThatMissesRestartsInsteadOfLockingTheLevel) {
  Save(Key::NextLevel, 2);
  GameSceneConfig::Instance().LevelIndex = 2;
  Build();
  Publish(Events::Game::PreparePerfectTap);
  ASSERT_EQ(status(), GameStatus::StandBy);
  SetCameraY(2.5f);
  DropBallOut();
  Seconds(1.5f);
  EXPECT_EQ(Count("Game.ResetCamera"), 0) << "before the tap the level waits";
  controller->OnTapTopInputLayer();  // the release of the perfect tap
  Seconds(1.1f);
  EXPECT_EQ(Count("Game.ResetCamera"), 1);
  Seconds(0.55f);
  EXPECT_EQ(status(), GameStatus::Playing) << "touches are read again after the restart";
}

}  // namespace
}  // namespace rulestest
