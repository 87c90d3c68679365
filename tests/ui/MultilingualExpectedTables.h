/*
 * Gives, for each of the four multilingual bindings, the list of fields with the text id each must
 * show. The typed tests in MultilingualBindingsTest.cpp pick a table by binding type, walk it to
 * create and wire a label or 3D text for each entry, and later compare the shown text with the
 * id's text in the current language. The same list, with the array fields left out, is also the
 * expected answer when nothing is wired, so names and order matter as well as ids.
 */
#pragma once
// The four bindings' tables as the game's design lays them out, field by field in assignment
// order, written here independently of the bindings so a wrong id, a missing field or a
// changed order shows up as a difference.
#include <string_view>
#include <variant>
#include <vector>

#include "ui/game/MultilingualForGameScene.h"
#include "ui/menu/MultilingualForGlobalCanvas.h"
#include "ui/menu/MultilingualForMainScene.h"
#include "ui/menu/MultilingualForStartScene.h"

namespace multilingualtest {

// Declared without a body on purpose: a binding added to the typed test list without its own
// specialization here fails to compile instead of passing with no fields checked.
template <class B>
struct Expected;

// The shortest table, made of single labels only. With nothing wired, the expected report is
// therefore the whole list: LableLoading, GameDesBoss, GameDesKey, GameDesReward.
template <>
struct Expected<MultilingualForMainScene> {
  using F = MultilingualField<MultilingualForMainScene>;
  // Builds a new vector on each call, so a caller may keep or change its copy without touching
  // another test's. Being static, it needs no binding object, and the tests can read the table
  // before or without wiring anything.
  static std::vector<F> Fields() {
    using B = MultilingualForMainScene;
    // Each entry holds the field's name, a pointer to the member and the text id. The name must be
    // spelled exactly as the binding reports it, "LableLoading" included, since the unwired test
    // compares it and searches the log for "LableLoading is not wired". The F::Label wrapper
    // selects the variant alternative, and through it the Wire overload that fills the field.
    return {
        {"LableLoading", F::Label(&B::LableLoading), "loading"},
        {"GameDesBoss", F::Label(&B::GameDesBoss), "game_des_boss"},
        {"GameDesKey", F::Label(&B::GameDesKey), "game_des_key"},
        {"GameDesReward", F::Label(&B::GameDesReward), "game_des_reward"},
    };
  }
};

// Single labels only, so a field added to this binding needs an entry at the matching position, or
// the unwired list differs from the one the binding returns.
template <>
struct Expected<MultilingualForStartScene> {
  using F = MultilingualField<MultilingualForStartScene>;
  static std::vector<F> Fields() {
    using B = MultilingualForStartScene;
    // An id need not resemble its field: ButtonLevelsMode shows "play" and GhostText shows
    // "challenge_ghost". Copy ids from the design, not from the member names.
    return {
        {"ButtonLevelsMode", F::Label(&B::ButtonLevelsMode), "play"},
        {"ButtonRate", F::Label(&B::ButtonRate), "rate"},
        {"BallStyleDialogTitle", F::Label(&B::BallStyleDialogTitle), "ball_style"},
        {"SettingsDialogTitle", F::Label(&B::SettingsDialogTitle), "settings"},
        {"ExpectMoreLevelsDialogTitle", F::Label(&B::ExpectMoreLevelsDialogTitle), "congratulations"},
        {"ExpectMoreLevelsDialogContent", F::Label(&B::ExpectMoreLevelsDialogContent), "expect_more_levels_content"},
        {"FreeCoinsInBuyBallStyleDialog", F::Label(&B::FreeCoinsInBuyBallStyleDialog), "free_coins"},
        {"ReducedMotionText", F::Label(&B::ReducedMotionText), "reduced_motion"},
        {"GhostText", F::Label(&B::GhostText), "challenge_ghost"},
    };
  }
};

// Shares the id "ball_style" with the start scene's table and "coins" with the game scene's, so
// renaming either id means changing both tables.
template <>
struct Expected<MultilingualForGlobalCanvas> {
  using F = MultilingualField<MultilingualForGlobalCanvas>;
  static std::vector<F> Fields() {
    using B = MultilingualForGlobalCanvas;
    // The title of the not-enough dialog is just "coins"; the message itself is the separate id
    // "not_enough_coins" on the content label.
    return {
        {"NotEnoughDialogTitle", F::Label(&B::NotEnoughDialogTitle), "coins"},
        {"NotEnoughDialogContent", F::Label(&B::NotEnoughDialogContent), "not_enough_coins"},
        {"BuyBallStyleDialogTitle", F::Label(&B::BuyBallStyleDialogTitle), "ball_style"},
        {"BuyBallStyleDialogContent", F::Label(&B::BuyBallStyleDialogContent), "sure_to_buy_ball_style"},
        {"BuyBallStyleDialogYes", F::Label(&B::BuyBallStyleDialogYes), "yes"},
        {"BuyBallStyleDialogNo", F::Label(&B::BuyBallStyleDialogNo), "no"},
        {"ChallengeDialogTitle", F::Label(&B::ChallengeDialogTitle), "challenge"},
    };
  }
};

// The one table that mixes all three kinds of member: single labels, label arrays and 3D texts.
// The binding's NodeInTutorialDifSizeBall carries no text and so has no entry; the test's Build
// sets it separately, even when it wires nothing else.
template <>
struct Expected<MultilingualForGameScene> {
  using F = MultilingualField<MultilingualForGameScene>;
  // Arrays are left out of the expected unwired list, while 3D texts count as single fields. That
  // list therefore starts at PauseDialogTitle, after the four leading arrays, and goes from
  // WinDialogTitle straight to FailDialogTitle because WinDialogClaim is an array.
  static std::vector<F> Fields() {
    using B = MultilingualForGameScene;
    // Keep the order as it is, even where it looks uneven: TextTutorialForNewPlayerTitle2 stands
    // between Content2 and Content3, and sorting the entries would break the comparison of unwired
    // names. Several fields share an id, such as "replay" on the pause, fail and challenge win
    // dialogs. Close ids are still distinct: the fail dialog uses "continue_game", while
    // GameChestDialogContinue and AllContinueTexts use "continue". For an F::Labels entry the test
    // wires two labels around an empty slot and expects the id's text on both.
    return {
        {"AllOKTexts", F::Labels(&B::AllOKTexts), "ok"},
        {"AllMenuTexts", F::Labels(&B::AllMenuTexts), "menu"},
        {"AllFreeTexts", F::Labels(&B::AllFreeTexts), "free"},
        {"AllSkipTexts", F::Labels(&B::AllSkipTexts), "skip"},
        {"PauseDialogTitle", F::Label(&B::PauseDialogTitle), "pause"},
        {"PauseDialogReplay", F::Label(&B::PauseDialogReplay), "replay"},
        {"PauseDialogQuit", F::Label(&B::PauseDialogQuit), "quit"},
        {"WinDialogTitle", F::Label(&B::WinDialogTitle), "win_dialog_title"},
        {"WinDialogClaim", F::Labels(&B::WinDialogClaim), "claim"},
        {"FailDialogTitle", F::Label(&B::FailDialogTitle), "fail_dialog_title"},
        {"FailDialogReplay1", F::Label(&B::FailDialogReplay1), "replay"},
        {"FailDialogReplay2", F::Label(&B::FailDialogReplay2), "replay"},
        {"FailDialogContinue1", F::Label(&B::FailDialogContinue1), "continue_game"},
        {"FailDialogContinue2", F::Label(&B::FailDialogContinue2), "continue_game"},
        {"TextTutorialDifSizeBall", F::Text3D(&B::TextTutorialDifSizeBall), "tutorial_dif_size_ball"},
        {"TextTutoriallUnstableNode", F::Text3D(&B::TextTutoriallUnstableNode), "tutorial_unstable_node"},
        {"TextTutoriallSnipeNode", F::Text3D(&B::TextTutoriallSnipeNode), "tutorial_snipe_node"},
        {"TextTutoriallObstacle", F::Text3D(&B::TextTutoriallObstacle), "tutorial_obstacle"},
        {"TextTutoriallAccLine", F::Text3D(&B::TextTutoriallAccLine), "tutorial_acc_line"},
        {"TextTutoriallDecLine", F::Text3D(&B::TextTutoriallDecLine), "tutorial_dec_line"},
        {"TextTutoriallAccBall", F::Text3D(&B::TextTutoriallAccBall), "tutorial_acc_ball"},
        {"TextTutorialForNewPlayerTitle1", F::Label(&B::TextTutorialForNewPlayerTitle1), "tutorial"},
        {"TextTutorialForNewPlayerContent1", F::Label(&B::TextTutorialForNewPlayerContent1),
         "tutorial_newplayer_1_new_control"},
        {"TextTutorialForNewPlayerContent2", F::Label(&B::TextTutorialForNewPlayerContent2),
         "tutorial_newplayer_2_new_control"},
        {"TextTutorialForNewPlayerTitle2", F::Label(&B::TextTutorialForNewPlayerTitle2), "tutorial"},
        {"TextTutorialForNewPlayerContent3", F::Label(&B::TextTutorialForNewPlayerContent3), "tutorial_newplayer_3"},
        {"TextTutorialForPerfectTitle", F::Label(&B::TextTutorialForPerfectTitle), "perfect"},
        {"TextTutorialForPerfect", F::Label(&B::TextTutorialForPerfect), "tutorial_newplayer_perfect"},
        {"RewardLevelLableTitle", F::Label(&B::RewardLevelLableTitle), "level_mode_reward_title"},
        {"RewardLevelLableDes", F::Label(&B::RewardLevelLableDes), "level_mode_reward_des"},
        {"BossLevelLableTitle", F::Label(&B::BossLevelLableTitle), "level_mode_boss_title"},
        {"BossLevelLableDes", F::Label(&B::BossLevelLableDes), "level_mode_boss_des"},
        {"KeyLevelLableTitle", F::Label(&B::KeyLevelLableTitle), "level_mode_key_title"},
        {"SelectPropsDialogTitle", F::Label(&B::SelectPropsDialogTitle), "choose_your_props"},
        {"SelectPropsDialogActive", F::Labels(&B::SelectPropsDialogActive), "active"},
        {"SelectPropsDialogPlay", F::Label(&B::SelectPropsDialogPlay), "play"},
        {"SelectPropsDialogGuidanceLine", F::Label(&B::SelectPropsDialogGuidanceLine), "guidance_line"},
        {"SelectPropsDialogSlowDown", F::Label(&B::SelectPropsDialogSlowDown), "slow_down"},
        {"GameChestDialogOpen", F::Label(&B::GameChestDialogOpen), "open"},
        {"GameChestDialogContinue", F::Label(&B::GameChestDialogContinue), "continue"},
        {"ReplayInChallengeWinDialog", F::Label(&B::ReplayInChallengeWinDialog), "replay"},
        {"NewRecordInChallengeWinDialog", F::Label(&B::NewRecordInChallengeWinDialog), "finish_dialog_new_score"},
        {"ChallengeWinDialogTitle", F::Label(&B::ChallengeWinDialogTitle), "challenge_win_dialog_title"},
        {"TimeInChallengeWinDialog", F::Label(&B::TimeInChallengeWinDialog), "time_cost"},
        {"TitleInRatingDialog", F::Label(&B::TitleInRatingDialog), "title_in_evaluationdialog"},
        {"DesInRatingDialog", F::Label(&B::DesInRatingDialog), "des_in_evaluationdialog"},
        {"BtnTextInRatingDialog", F::Label(&B::BtnTextInRatingDialog), "submit_in_evaluationdialog"},
        {"TitleInNewSkinDialog", F::Label(&B::TitleInNewSkinDialog), "newskin_dialog_title"},
        {"DesInNewSkinDialog", F::Label(&B::DesInNewSkinDialog), "newskin_dialog_des"},
        {"TryNewSkinInNewSkinDialog", F::Labels(&B::TryNewSkinInNewSkinDialog), "try_new_skin"},
        {"TextTutorial1ForPerfectTap", F::Text3D(&B::TextTutorial1ForPerfectTap), "perfecttap_text_1"},
        {"TextTutorial2ForPerfectTap", F::Text3D(&B::TextTutorial2ForPerfectTap), "perfecttap_text_2"},
        {"GuidanceLineDesInSelectPropsDialogTutorial", F::Label(&B::GuidanceLineDesInSelectPropsDialogTutorial),
         "guidanceline_des_in_selectpropsdialogtutorial"},
        {"SlowDownDesInSelectPropsDialogTutorial", F::Label(&B::SlowDownDesInSelectPropsDialogTutorial),
         "slowdown_des_in_selectpropsdialogtutorial"},
        {"DesInSelectPropsDialogTutorial", F::Label(&B::DesInSelectPropsDialogTutorial),
         "des_in_selectpropsdialogtutorial"},
        {"TextTutorialForSlowDown", F::Label(&B::TextTutorialForSlowDown), "slowdown_tutorial_text"},
        {"SkinResultDialogForSkinTitle", F::Label(&B::SkinResultDialogForSkinTitle), "newskin_dialog_title"},
        {"ActiveInSkinResultDialogForSkin", F::Label(&B::ActiveInSkinResultDialogForSkin), "active"},
        {"AllSpinTexts", F::Labels(&B::AllSpinTexts), "spin"},
        {"AllContinueTexts", F::Labels(&B::AllContinueTexts), "continue"},
        {"TitleInSpinCoinsResultDialog", F::Label(&B::TitleInSpinCoinsResultDialog), "coins"},
        {"DesInSelectPropsDialogTutorialForGuidanceLine", F::Label(&B::DesInSelectPropsDialogTutorialForGuidanceLine),
         "tap_use_guide"},
        {"DesInSelectPropsDialogTutorialForSlow", F::Label(&B::DesInSelectPropsDialogTutorialForSlow), "tap_use_slow"},
        {"FreeGiftText", F::Label(&B::FreeGiftText), "free_gift"},
        {"RewardTitleInWinDialog", F::Label(&B::RewardTitleInWinDialog), "reward"},
        {"GetSkinViaCoins", F::Label(&B::GetSkinViaCoins), "get_skin_via_coins"},
        {"TextTutorialForKeyLevel", F::Text3D(&B::TextTutorialForKeyLevel), "tutorial_key_level"},
        {"CloseBtnInNewSkinDialog", F::Label(&B::CloseBtnInNewSkinDialog), "no_thanks"},
    };
  }
};

}  // namespace multilingualtest
