#pragma once
// Every event name the game publishes or handles. The strings, not the group names, are what
// the bus matches: four names of the GlobalCanvas group begin with "Game.".
#include "core/EventName.h"

struct MessageSystemEvents {
  struct Common {
    static inline const EventName UpdateGameLanguage{"Common.UpdateGameLanguage"};
  };
  // The feel of a level, beyond the rules (FeedbackEffects).
  struct Effects {
    static inline const EventName CoinPicked{"Effects.CoinPicked"};  // Vec2: where the coin was
  };
  struct BallEffect {
    static inline const EventName StartFireRay{"BallEffect.StartFireRay"};
    static inline const EventName StopFireRay{"BallEffect.StopFireRay"};
  };
  struct Ball {
    static inline const EventName RegisterBall{"Ball.RegisterBall"};
    static inline const EventName UpdatePosition{"Ball.UpdatePosition"};
    static inline const EventName OnAction{"Ball.OnAction"};
    static inline const EventName FindAndConnectTarget{"Ball.FindAndConnectTarget"};
    static inline const EventName OnFindAndConnectTarget{"Ball.OnFindAndConnectTarget"};
    static inline const EventName OnSprayLine{"Ball.OnSprayLine"};
    static inline const EventName OnConnectNode{"Ball.OnConnectNode"};
    static inline const EventName TooFar{"Ball.TooFar"};
    static inline const EventName ReleaseConnectedTarget{"Ball.ReleaseConnectedTarget"};
    static inline const EventName OnReelLine{"Ball.OnReelLine"};
    static inline const EventName OnReleaseConnectedTarget{"Ball.OnReleaseConnectedTarget"};
    static inline const EventName SetBallLineMaxLength{"Ball.SetBallLineMaxLength"};
    static inline const EventName InitSkin{"Ball.InitSkin"};
    static inline const EventName Revive{"Ball.Revive"};
    static inline const EventName ReviveFromStartPosition{"Ball.ReviveFromStartPosition"};
    static inline const EventName GenerateRewardTextOnBall{"Ball.GenerateRewardTextOnBall"};
    static inline const EventName OnCollectKey{"Ball.OnCollectKey"};
    static inline const EventName OnTouchAcceThing{"Ball.OnTouchAcceThing"};
    static inline const EventName OnAccelerate{"Ball.OnAccelerate"};
    static inline const EventName OnDecelerate{"Ball.OnDecelerate"};
    static inline const EventName OnHitObstacle{"Ball.OnHitObstacle"};
    static inline const EventName StopFireRay{"Ball.StopFireRay"};
  };
  struct Game {
    static inline const EventName RegisterGameController{"Game.RegisterGameController"};
    static inline const EventName Win{"Game.Win"};
    static inline const EventName Fail{"Game.Fail"};
    static inline const EventName Continue{"Game.Continue"};
    static inline const EventName ContinueDirectly{"Game.ContinueDirectly"};
    static inline const EventName Replay{"Game.Replay"};
    static inline const EventName MakeBottomObstaclesFall{"Game.MakeBottomObstaclesFall"};
    static inline const EventName ResetCamera{"Game.ResetCamera"};
    static inline const EventName InitSkipButton{"Game.InitSkipButton"};
    static inline const EventName UpdateProgress{"Game.UpdateProgress"};
    static inline const EventName UpdateUsedTime{"Game.UpdateUsedTime"};
    static inline const EventName NewScoreInChallenge{"Game.NewScoreInChallenge"};
    static inline const EventName InitTutorials{"Game.InitTutorials"};
    static inline const EventName SetPerfectAngleStatus{"Game.SetPerfectAngleStatus"};
    static inline const EventName RandomGameBg{"Game.RandomGameBg"};
    static inline const EventName ShowLevelContentHighlight{"Game.ShowLevelContentHighlight"};
    static inline const EventName LevelModeHighlightFinish{"Game.LevelModeHighlightFinish"};
    static inline const EventName ShowSelectPropsDialog{"Game.ShowSelectPropsDialog"};
    static inline const EventName OnClickPlayInSelectPropsDialog{"Game.OnClickPlayInSelectPropsDialog"};
    static inline const EventName RefreshPropsUseStatus{"Game.RefreshPropsUseStatus"};
    static inline const EventName SetSlowDownStatus{"Game.SetSlowDownStatus"};
    static inline const EventName CollectCoinInLevel{"Game.CollectCoinInLevel"};
    static inline const EventName CollectSlowDown{"Game.CollectSlowDown"};
    static inline const EventName UpdateCollectedKeys{"Game.UpdateCollectedKeys"};
    static inline const EventName BallHitBoss{"Game.BallHitBoss"};
    static inline const EventName PreparePerfectTap{"Game.PreparePerfectTap"};
    static inline const EventName WaitPerfectTap{"Game.WaitPerfectTap"};
    static inline const EventName ShowTopInputLayer{"Game.ShowTopInputLayer"};
    static inline const EventName SetBeginingMessage{"Game.SetBeginingMessage"};
    static inline const EventName SetFingerAni{"Game.SetFingerAni"};
    static inline const EventName HelpPlayerThrowAtRightDir{"Game.HelpPlayerThrowAtRightDir"};
    static inline const EventName RemindUserToHookNode{"Game.RemindUserToHookNode"};
    static inline const EventName ShowTutorialForLineRangeDialog{"Game.ShowTutorialForLineRangeDialog"};
    static inline const EventName SetUIBlackBgStatus{"Game.SetUIBlackBgStatus"};
    static inline const EventName SetTutorialForSkinsStatus{"Game.SetTutorialForSkinsStatus"};
    static inline const EventName SetPauseButonVisiable{"Game.SetPauseButonVisiable"};
    static inline const EventName RefreshCoins{"Game.RefreshCoins"};
    static inline const EventName ShowNotEnoughCoinsDialog{"Game.ShowNotEnoughCoinsDialog"};
    static inline const EventName OnSelectSkin{"Game.OnSelectSkin"};
  };
  struct GlobalCanvas {
    static inline const EventName SetBallSkinStoreButtonVisiable{"GlobalCanvas.SetBallSkinStoreButtonVisiable"};
    static inline const EventName SetChallengeButtonVisiable{"Game.SetChallengeButtonVisiable"};
    static inline const EventName SetChallengeDialogVisiable{"Game.SetChallengeDialogVisiable"};
    static inline const EventName SetBallSkinsDialogVisiable{"Game.SetBallSkinsDialogVisiable"};
    static inline const EventName RefreshChallengeItems{"Game.RefreshChallengeItems"};
  };
  struct Edge {
    static inline const EventName BallTouchBottomEdge{"Edge.BallTouchBottomEdge"};
  };
  struct Map {
    static inline const EventName InitLevelModeMap{"Map.InitLevelModeMap"};
    static inline const EventName InitChallengeModeMap{"Map.InitChallengeModeMap"};
    static inline const EventName MapInitFinish{"Map.MapInitFinish"};
    static inline const EventName ArriveDes{"Map.ArriveDes"};
  };
  struct Analytics {
    static inline const EventName LevelStart{"Analytics.LevelStart"};
    static inline const EventName LevelComplete{"Analytics.LevelComplete"};
    static inline const EventName LevelFail{"Analytics.LevelFail"};
    static inline const EventName CommonEvent{"Analytics.CommonEvent"};
  };
  struct Ads {
    static inline const EventName LevelBegin{"Ads.LevelBegin"};
    static inline const EventName PlayRewardVideo{"Ads.PlayRewardVideo"};
  };
  struct Sound {
    static inline const EventName AlterVolume{"Sound.AlterVolume"};
    static inline const EventName CommonClick{"Sound.CommonClick"};
    static inline const EventName PlayThrowOutSound{"Sound.PlayThrowOutSound"};
    static inline const EventName PlayAcceSound{"Sound.PlayAcceSound"};
    static inline const EventName PlaySpinSound{"Sound.PlaySpinSound"};
    static inline const EventName OnMoneyReceive{"Sound.OnMoneyReceive"};
  };
};
