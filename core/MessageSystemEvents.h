/*
 * Holds the catalogue as constants: one Event object per entry, with the payload type as its
 * template argument. The members are static inline, so the program has a single object for each
 * and the registry pointer cached in it serves all publishers. Registering and publishing through
 * an entry check the handler or the value against that type while compiling, then go on by the
 * entry's string alone. The handlers have run by the time notify returns, so an event published
 * from inside a handler finishes before the outer dispatch goes on.
 */
#pragma once
// Every event name the game publishes or handles, with the type of its payload (Event<>: none).
// The strings, not the group names, are what the bus matches: four names of the GlobalCanvas
// group begin with "Game.". Publishers and handlers go through these entries, so a payload of
// the wrong type does not compile; find the publishers and handlers of an event by its entry.
#include <map>
#include <string>

#include "core/Event.h"
#include "core/EventMessage.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/PropsType.h"
#include "engine/system/Math.h"

// Payload classes of higher layers, named only.
class Ball;
class GameController;
// A declaration is enough to name a type as a payload here and keeps this header free of the
// higher layers. Code that looks inside such a payload must include the type's definition itself.
struct BallSkin;
struct Map;

// The member name is only a handle for C++ code; the string is the event's identity on the bus.
// Give each new entry a string of its own: two entries with equal text would share one chain, and
// a handler of one could then be handed the other's payload type, which throws std::bad_any_cast
// in spite of the compile-time checks.
struct MessageSystemEvents {
  struct Common {
    static inline const Event<> UpdateGameLanguage{"Common.UpdateGameLanguage"};
  };
  // The feel of a level, beyond the rules (FeedbackEffects).
  struct Effects {
    static inline const Event<engine::Vec2> CoinPicked{"Effects.CoinPicked"};  // where the coin was
  };
  struct BallEffect {
    // The value must be a float without narrowing: 0.5f compiles, while a plain 0.5 is a double
    // and is rejected by notify's static_assert.
    static inline const Event<float> StartFireRay{"BallEffect.StartFireRay"};
    static inline const Event<> StopFireRay{"BallEffect.StopFireRay"};
  };
  // This group and the Map group below hide the global types of the same name inside the
  // catalogue, so payloads are written with a leading "::". Without it, Ball would mean this
  // struct of event names.
  struct Ball {
    // Only the address travels. The bus does not keep the object alive, so a handler that stores
    // the pointer needs another way to learn that the ball is gone.
    static inline const Event<::Ball*> RegisterBall{"Ball.RegisterBall"};
    static inline const Event<::Ball*> UpdatePosition{"Ball.UpdatePosition"};
    static inline const Event<> OnAction{"Ball.OnAction"};
    static inline const Event<> FindAndConnectTarget{"Ball.FindAndConnectTarget"};
    static inline const Event<> OnFindAndConnectTarget{"Ball.OnFindAndConnectTarget"};
    static inline const Event<> OnSprayLine{"Ball.OnSprayLine"};
    static inline const Event<> OnConnectNode{"Ball.OnConnectNode"};
    static inline const Event<> TooFar{"Ball.TooFar"};
    static inline const Event<> ReleaseConnectedTarget{"Ball.ReleaseConnectedTarget"};
    static inline const Event<> OnReelLine{"Ball.OnReelLine"};
    static inline const Event<float> OnReleaseConnectedTarget{"Ball.OnReleaseConnectedTarget"};
    static inline const Event<float> SetBallLineMaxLength{"Ball.SetBallLineMaxLength"};
    // Points at a skin record instead of copying it. Records held by BallSkinConfig stay in place
    // for the whole run, so a pointer to one of them remains usable after the dispatch; a pointer
    // to a temporary skin would not.
    static inline const Event<const ::BallSkin*> InitSkin{"Ball.InitSkin"};
    static inline const Event<> Revive{"Ball.Revive"};
    static inline const Event<> ReviveFromStartPosition{"Ball.ReviveFromStartPosition"};
    // A literal or a string view's text has to become a std::string before it enters the message,
    // because handlers read the payload by exactly that type. notify does this conversion for a
    // literal.
    static inline const Event<std::string> GenerateRewardTextOnBall{"Ball.GenerateRewardTextOnBall"};
    static inline const Event<> OnCollectKey{"Ball.OnCollectKey"};
    static inline const Event<> OnTouchAcceThing{"Ball.OnTouchAcceThing"};
    static inline const Event<> OnAccelerate{"Ball.OnAccelerate"};
    static inline const Event<> OnDecelerate{"Ball.OnDecelerate"};
    static inline const Event<> OnHitObstacle{"Ball.OnHitObstacle"};
    // Distinct from BallEffect.StopFireRay: the strings differ, so publishing one does not run the
    // handlers of the other.
    static inline const Event<> StopFireRay{"Ball.StopFireRay"};
  };
  struct Game {
    static inline const Event<::GameController*> RegisterGameController{"Game.RegisterGameController"};
    // Publishing an Event<> entry hands its handlers a null message, and passing it a value does
    // not compile. Giving such an entry a payload type later turns the publications that lack a
    // value into compile errors, which leads to the places to change.
    static inline const Event<> Win{"Game.Win"};
    // {"FailReason": GameController::FailReason, "ContinueCount": int}
    static inline const Event<PayloadTable> Fail{"Game.Fail"};
    static inline const Event<> Continue{"Game.Continue"};
    static inline const Event<> ContinueDirectly{"Game.ContinueDirectly"};
    static inline const Event<> Replay{"Game.Replay"};
    static inline const Event<> MakeBottomObstaclesFall{"Game.MakeBottomObstaclesFall"};
    static inline const Event<> ResetCamera{"Game.ResetCamera"};
    static inline const Event<> InitSkipButton{"Game.InitSkipButton"};
    static inline const Event<float> UpdateProgress{"Game.UpdateProgress"};
    static inline const Event<float> UpdateUsedTime{"Game.UpdateUsedTime"};
    static inline const Event<> NewScoreInChallenge{"Game.NewScoreInChallenge"};
    static inline const Event<int> InitTutorials{"Game.InitTutorials"};
    static inline const Event<bool> SetPerfectAngleStatus{"Game.SetPerfectAngleStatus"};
    static inline const Event<> RandomGameBg{"Game.RandomGameBg"};
    static inline const Event<> ShowLevelContentHighlight{"Game.ShowLevelContentHighlight"};
    static inline const Event<> LevelModeHighlightFinish{"Game.LevelModeHighlightFinish"};
    static inline const Event<> ShowSelectPropsDialog{"Game.ShowSelectPropsDialog"};
    static inline const Event<> OnClickPlayInSelectPropsDialog{"Game.OnClickPlayInSelectPropsDialog"};
    // The map travels as a whole, so a handler can read the state of the props it contains from
    // one message. A prop without a key in it is a case the handler has to settle itself, since
    // operator[] cannot be used on a const map.
    static inline const Event<std::map<PropsType, bool>> RefreshPropsUseStatus{"Game.RefreshPropsUseStatus"};
    static inline const Event<bool> SetSlowDownStatus{"Game.SetSlowDownStatus"};
    static inline const Event<> CollectCoinInLevel{"Game.CollectCoinInLevel"};
    static inline const Event<> CollectSlowDown{"Game.CollectSlowDown"};
    static inline const Event<int> UpdateCollectedKeys{"Game.UpdateCollectedKeys"};
    static inline const Event<> BallHitBoss{"Game.BallHitBoss"};
    static inline const Event<> PreparePerfectTap{"Game.PreparePerfectTap"};
    static inline const Event<> WaitPerfectTap{"Game.WaitPerfectTap"};
    static inline const Event<> ShowTopInputLayer{"Game.ShowTopInputLayer"};
    // Matching is letter for letter, so tools and tests that use plain names must spell the text
    // exactly as it stands here.
    static inline const Event<std::string> SetBeginingMessage{"Game.SetBeginingMessage"};
    static inline const Event<bool> SetFingerAni{"Game.SetFingerAni"};
    static inline const Event<> HelpPlayerThrowAtRightDir{"Game.HelpPlayerThrowAtRightDir"};
    static inline const Event<> RemindUserToHookNode{"Game.RemindUserToHookNode"};
    static inline const Event<> ShowTutorialForLineRangeDialog{"Game.ShowTutorialForLineRangeDialog"};
    static inline const Event<bool> SetUIBlackBgStatus{"Game.SetUIBlackBgStatus"};
    static inline const Event<bool> SetTutorialForSkinsStatus{"Game.SetTutorialForSkinsStatus"};
    static inline const Event<bool> SetPauseButonVisiable{"Game.SetPauseButonVisiable"};
    static inline const Event<> RefreshCoins{"Game.RefreshCoins"};
    // May be published with a skin or with nothing, as notify accepts both forms for an
    // OptionalPayload. Handlers therefore have to cope with an absent skin.
    static inline const Event<OptionalPayload<::BallSkin>> ShowNotEnoughCoinsDialog{"Game.ShowNotEnoughCoinsDialog"};
    static inline const Event<> OnSelectSkin{"Game.OnSelectSkin"};
  };
  struct GlobalCanvas {
    static inline const Event<bool> SetBallSkinStoreButtonVisiable{"GlobalCanvas.SetBallSkinStoreButtonVisiable"};
    // Traces and plain-name calls know this event as "Game.SetChallengeButtonVisiable"; the same
    // text with the group name GlobalCanvas in front finds no entry. The Game group must not reuse
    // this string or the three below.
    static inline const Event<bool> SetChallengeButtonVisiable{"Game.SetChallengeButtonVisiable"};
    static inline const Event<bool> SetChallengeDialogVisiable{"Game.SetChallengeDialogVisiable"};
    static inline const Event<bool> SetBallSkinsDialogVisiable{"Game.SetBallSkinsDialogVisiable"};
    static inline const Event<> RefreshChallengeItems{"Game.RefreshChallengeItems"};
  };
  struct Edge {
    static inline const Event<> BallTouchBottomEdge{"Edge.BallTouchBottomEdge"};
  };
  struct Map {
    // The message is a local of notify and ends with the dispatch. A handler that needs the
    // configuration afterwards must keep a copy, not a reference obtained from the message.
    static inline const Event<CommonLevelConfig::Config> InitLevelModeMap{"Map.InitLevelModeMap"};
    static inline const Event<ChallengeLevelConfig::Config> InitChallengeModeMap{"Map.InitChallengeModeMap"};
    static inline const Event<::Map> MapInitFinish{"Map.MapInitFinish"};
    static inline const Event<> ArriveDes{"Map.ArriveDes"};
  };
  struct Analytics {
    static inline const Event<std::string> LevelStart{"Analytics.LevelStart"};
    static inline const Event<std::string> LevelComplete{"Analytics.LevelComplete"};
    static inline const Event<std::string> LevelFail{"Analytics.LevelFail"};
    static inline const Event<std::string> CommonEvent{"Analytics.CommonEvent"};
  };
  struct Ads {
    static inline const Event<> LevelBegin{"Ads.LevelBegin"};
    // The compile-time check stops at the table. Its values are std::any, so publisher and handler
    // must agree by hand on the keys and on the exact type stored under each; a cast to another
    // type throws std::bad_any_cast.
    static inline const Event<PayloadTable> PlayRewardVideo{"Ads.PlayRewardVideo"};
  };
  struct Sound {
    static inline const Event<int> AlterVolume{"Sound.AlterVolume"};
    static inline const Event<> CommonClick{"Sound.CommonClick"};
    // An int does not pass for the bool here: int to bool narrows, so publishing 1 instead of true
    // does not compile.
    static inline const Event<bool> PlayThrowOutSound{"Sound.PlayThrowOutSound"};
    static inline const Event<> PlayAcceSound{"Sound.PlayAcceSound"};
    static inline const Event<> PlaySpinSound{"Sound.PlaySpinSound"};
    static inline const Event<> OnMoneyReceive{"Sound.OnMoneyReceive"};
    static inline const Event<> PlayBossBreakSound{"Sound.PlayBossBreakSound"};
  };
};
