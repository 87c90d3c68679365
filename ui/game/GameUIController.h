#pragma once
// The game scene's one interface component: the HUD of a level and every panel around it.
// It never drives the rules; it answers the bus and the controls of its panels call it.
//
// Where what lives (each panel's scene references and state are a base struct of their own,
// so the fields keep their plain names: ui->WinPanelForLevelsMode):
//   GameUIController.cpp           creation, start in both modes, the HUD handlers, pause,
//                                  slow-down button, top input layer, the shared helpers
//                                  (black background, dialogs, panels, rewarded videos,
//                                  texts) and the continue (ContinueGame, ContinueDirectly)
//   HudRefs.h                      the HUD's scene references
//   GameUIControllerWin.cpp        win panel, rewards, new-skin dialog, NextLevel, CoinsAni
//                                  (WinPanelRefs.h)
//   GameUIControllerFail.cpp       fail panel, countdown, skip, replay, quit (FailPanelRefs.h)
//   GameUIControllerTurntable.cpp  prize wheel offers, draw and payment (TurntableRefs.h)
//   GameUIControllerProps.cpp      opening the props dialog (PropsDialogRefs.h)
//   GameUIControllerChest.cpp      the chest's content and payment (ChestRefs.h)
// Each panel file also defines its struct's Remap. The scene builders in scenes/game/ lay
// the panels out and set the fields.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/EventMessage.h"
#include "core/MessageSystemBehaviour.h"
#include "data/PropsType.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/LifeToken.h"
#include "gameplay/InputHelper.h"
#include "level/GameFailReason.h"
#include "ui/game/ChestRefs.h"
#include "ui/game/FailPanelRefs.h"
#include "ui/game/HudRefs.h"
#include "ui/game/HudTuning.h"
#include "ui/game/PropsDialogRefs.h"
#include "ui/game/TurntableRefs.h"
#include "ui/game/WinPanelRefs.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui
class Ball;
class Dialog;

class GameUIController : public engine::Cloneable<GameUIController, MessageSystemBehaviour>,
                         public HudRefs,
                         public WinPanelRefs,
                         public FailPanelRefs,
                         public TurntableRefs,
                         public PropsDialogRefs,
                         public ChestRefs {
 public:
  // ---- the HUD's own state ----
  InputHelper PlayerInput;
  int BallHighest = 0;
  float UsedTime = 0.0f;
  bool IsNewScoreInChallenge = false;
  int CollectedCoinCount = 0;
  bool SlowDownValid = false;
  int SlowDownCounter = 3;  // GlobalConfig::ResumeSlowTimesPerLevel

  GameUIController() = default;
  // The references come along; state, timers and input callbacks start afresh.
  GameUIController(const GameUIController& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // ---- bus handlers, registered in this order on creation ----
  void OnGameWin();                                                    // 1  "Game.Win"            (Win)
  void OnGameFail(const PayloadTable& failure);                        // 2  "Game.Fail"           (Fail)
  void ContinueDirectly();                                             // 3  "Game.ContinueDirectly"
  void UpdateProgress(float progress);                                 // 4  float
  void SetPauseButonVisiable(bool visible);                            // 5  bool
  void RefreshCoinsText();                                             // 6
  void CollectCoinInLevel();                                           // 7
  void CollectSlowDown();                                              // 8
  void UpdateCollectedKeys(int keys);                                  // 9  int
  void ShowSelectPropsDialog();                                        // 10                       (Props)
  void RefreshPropsUseStatus(const std::map<PropsType, bool>& props);  // 11 std::map<PropsType, bool>
  void UpdateUsedTime(float seconds);                                  // 12 float
  void NewScoreInChallenge();                                          // 13
  void ShowTopInputLayer();                                            // 14 and 17
  void CheckBallPosition(Ball* ball);                                  // 15 Ball*
  void SetBeginingMessage(const std::string& text);                    // 16 std::string
  void SetFingerAni(bool visible);                                     // 18 bool
  void SetUIBlackBgStatus(bool on);                                    // 19 bool
  void InitSkipButton();                                               // 20                       (Fail)
  // The short message has been followed or no longer applies: the ball let go, missed, fell,
  // or the level is decided.
  void EndBeginingMessage();

  // ---- HUD controls ----
  void SetPause(bool pause);
  void setPauseDialogVisiable(bool visiable);
  void BecomeSlow();
  void CommonClickSound();
  void OnClickOKInGameOperationTutorial();
  void OnClickOKInLineRangeTutorial();
  void SetBallSkinsDialogVisiable(bool visiable);
  void SetLevelTitle(const std::string& str);
  void SetLevelTitle(int levelIndex);
  // The challenge's stored best time on a label ("Best 12.34s"); the label, or the box it
  // stands in, hides while the challenge has none.
  static void ShowBestTime(engine::ui::Label* label, engine::GameObject* box = nullptr);
  // The top input layer: hides itself, then passes the tap to the level rules.
  void OnTapTopInputLayer();
  // A touch that began outside the interface: the finger hint goes.
  void OnPlayerTouchDown();

  // ---- helpers the panels share ----
  static const std::string& GetTextByTextID(std::string_view id);
  static bool IsRewardVideoValid();
  void SetUIBlackBgVisiable(bool visiable);
  void SetDialogVisiable(engine::GameObject* dialog, bool visiable);
  void SetDialogVisiable(Dialog* dialog, bool visiable);
  void SetUIPanelVisiable(engine::GameObject* panel, bool visiable);
  // The rewarded-video request: without a ready video only the toast
  // "reward_video_is_loading" shows (2 s) and false comes back, so a caller can add its
  // analytics; otherwise "Ads.PlayRewardVideo" goes out with the two actions (an empty
  // cancel does nothing) and true comes back.
  bool RequestRewardVideo(std::function<void()> onFinish, std::function<void()> onCancel = {});
  // The toast, when the cross-scene toast canvas is there.
  static void ShowToast(const std::string& text, float seconds = HudTuning{}.toastSeconds);

  // ---- win panel and rewards (GameUIControllerWin.cpp) ----
  void ShowWinPanel();
  void OnClickClaimRewardCoins();
  void OnClickClaimRewardCoinWithAds();
  void OnClickContinueInWinPanel();
  void TryNewBallSkin();
  void TryNewBallSkinByCoins();
  void NextLevel(const std::string& condition);
  // The coin count-up: StartRoutine(CoinsAni(label, from, to, step, done)).
  engine::Routine CoinsAni(engine::ui::Label* label, int from, int to, int step, std::function<void()> onAniFinish);

  // ---- fail panel, continue and skip (GameUIControllerFail.cpp; the continue itself is in
  // GameUIController.cpp) ----
  void ContinueGame();
  void ContinueGameAfterAds();
  void SkipLevel();
  void Replay(const std::string& condition);
  void Quit(const std::string& condition);
  void ShowReplayAfterContinue(bool needWatchVideo);
  void ShowReplayWithoutContinue();
  void InitDesInLevelsModeFailPanel(GameFailReason reason);
  engine::Routine ContinueCountdown();

  // ---- prize wheel (GameUIControllerTurntable.cpp) ----
  void InitGameTurntable();
  void Spin();
  void SpinWithAds();
  void ClaimCoinInCoinsResultDialog();
  void ClaimWithAdsCoinInCoinsResultDialog();
  void ActiveSkinResult();
  std::string GetSpinResult();
  void OnSpinFinish();

  // ---- chest (GameUIControllerChest.cpp) ----
  void ShowChest();

  // The slow-down button's state, for tests and the picture of the HUD.
  enum class SlowDownState { Hidden, Ready, Slowing, Recovering };
  SlowDownState slowDownState() const { return slowDownState_; }

 private:
  void RegisterHandlers();
  void InitLevelMode();
  void InitChallengeMode();
  static void SetActive(engine::GameObject* object, bool active);
  static void SetText(engine::ui::Label* label, const std::string& text);
  engine::Routine SlowDownTimer();
  engine::Routine ResumeSlowTimer();
  void EndSlowDown();
  void SetSlowDownMaskFill(float fill) const;
  void RefreshSlowDownCounterText() const;

  // The message box shows while its message applies and no panel lies over the level.
  void RefreshMessageBox() const;

  SlowDownState slowDownState_ = SlowDownState::Hidden;
  bool beginingMessageApplies_ = false;
  bool paused_ = false;
  bool resumeFrozen_ = false;
  int shownBallHighest_ = -1;
  engine::RoutineHandle slowDownTimer_;
  engine::LifeToken life_;  // a video's answer may come after the scene has gone
};
