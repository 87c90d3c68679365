/*
 * Holds pointers to the texts of a level's scene and a constant table, Fields, that ties each text
 * member to its LanguageConfig id. UpdateGameLanguage, RemapReferences and BoundLabels all work
 * from that table, so a label declared here but not entered there gets no text, is not redirected
 * after a copy and is not listed. The tutorial node is the one pointer outside the table and is
 * handled by hand. Adding a label therefore takes a member, an entry at the wanted place in the
 * order and a larger array size.
 */
#pragma once
// The game scene's fixed labels: every panel and dialog of a level, the tutorials' texts in
// the world, and the one object the tutorial of the different-size ball moves by language.
// Arrays are labels that share one text (unwired entries are skipped); every other field
// must be wired by the scene builder.
#include <array>
#include <span>
#include <vector>

#include "data/LanguageConfig.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"
#include "ui/menu/Multilingual.h"

namespace engine {
// A forward declaration is enough, as this header only stores a pointer; the .cpp includes the
// full type to move the node.
class GameObject;
}  // namespace engine

// Points at its labels without owning them: single pointers start null and arrays start empty
// until they are wired from outside.
class MultilingualForGameScene : public engine::Cloneable<MultilingualForGameScene, Multilingual> {
 public:
  // Names this component when PlaceTutorialNode reports the node as unwired.
  static constexpr std::string_view kName = "MultilingualForGameScene";
  // Where the different-size-ball tutorial's node sits, so it stays clear of its text; in
  // Portuguese it keeps its place in the scene.
  static constexpr engine::Vec2 kTutorialNodeInChinese{-0.47f, 0.21f};
  // Both places share the height 0.21, so a change between Chinese and English shifts the node
  // sideways only, by 0.69 + 0.47 = 1.16.
  static constexpr engine::Vec2 kTutorialNodeInEnglish{0.69f, 0.21f};

  // First entry of the table, so these labels are the first to be assigned.
  std::vector<engine::ui::Label*> AllOKTexts;
  std::vector<engine::ui::Label*> AllMenuTexts;
  std::vector<engine::ui::Label*> AllFreeTexts;
  std::vector<engine::ui::Label*> AllSkipTexts;
  engine::ui::Label* PauseDialogTitle = nullptr;
  engine::ui::Label* PauseDialogReplay = nullptr;
  engine::ui::Label* PauseDialogQuit = nullptr;
  engine::ui::Label* WinDialogTitle = nullptr;
  // An array, unlike the dialog's title, so several claim labels can take the same text.
  std::vector<engine::ui::Label*> WinDialogClaim;
  engine::ui::Label* FailDialogTitle = nullptr;
  // The two replay labels are separate fields with one id, so each must be wired, where an array
  // would skip an empty slot.
  engine::ui::Label* FailDialogReplay1 = nullptr;
  engine::ui::Label* FailDialogReplay2 = nullptr;
  // Uses continue_game, not the continue_ id of the chest dialog and AllContinueTexts; a change to
  // one text leaves the other alone.
  engine::ui::Label* FailDialogContinue1 = nullptr;
  engine::ui::Label* FailDialogContinue2 = nullptr;
  // A 3D text in the world, the one NodeInTutorialDifSizeBall has to stay clear of; as a TextMesh
  // it is not among the BoundLabels.
  engine::TextMesh* TextTutorialDifSizeBall = nullptr;
  engine::TextMesh* TextTutoriallUnstableNode = nullptr;
  engine::TextMesh* TextTutoriallSnipeNode = nullptr;
  engine::TextMesh* TextTutoriallObstacle = nullptr;
  engine::TextMesh* TextTutoriallAccLine = nullptr;
  engine::TextMesh* TextTutoriallDecLine = nullptr;
  engine::TextMesh* TextTutoriallAccBall = nullptr;
  // Takes the same id, tutorial, as TextTutorialForNewPlayerTitle2, so both titles read alike.
  engine::ui::Label* TextTutorialForNewPlayerTitle1 = nullptr;
  // The first two contents use ids that end in _new_control; the third uses plain
  // tutorial_newplayer_3.
  engine::ui::Label* TextTutorialForNewPlayerContent1 = nullptr;
  engine::ui::Label* TextTutorialForNewPlayerContent2 = nullptr;
  engine::ui::Label* TextTutorialForNewPlayerTitle2 = nullptr;
  engine::ui::Label* TextTutorialForNewPlayerContent3 = nullptr;
  // Takes the general id perfect, while the text that goes with it has an id of its own.
  engine::ui::Label* TextTutorialForPerfectTitle = nullptr;
  // Index 27, the last entry assigned before the tutorial node is placed.
  engine::ui::Label* TextTutorialForPerfect = nullptr;
  // Its entry marks where the second half of the table begins: moving that entry also moves the
  // moment the node is placed.
  engine::ui::Label* RewardLevelLableTitle = nullptr;
  engine::ui::Label* RewardLevelLableDes = nullptr;
  engine::ui::Label* BossLevelLableTitle = nullptr;
  engine::ui::Label* BossLevelLableDes = nullptr;
  // Unlike the reward and boss levels, the key level has no description label here; its
  // explanation is the world text TextTutorialForKeyLevel.
  engine::ui::Label* KeyLevelLableTitle = nullptr;
  engine::ui::Label* SelectPropsDialogTitle = nullptr;
  // Shares the id active with ActiveInSkinResultDialogForSkin, so rewording it changes both
  // dialogs.
  std::vector<engine::ui::Label*> SelectPropsDialogActive;
  engine::ui::Label* SelectPropsDialogPlay = nullptr;
  // The prop's name only; its explanations are separate fields with their own ids.
  engine::ui::Label* SelectPropsDialogGuidanceLine = nullptr;
  engine::ui::Label* SelectPropsDialogSlowDown = nullptr;
  engine::ui::Label* GameChestDialogOpen = nullptr;
  // Has the same id as AllContinueTexts but is a field of its own, so it must be wired here.
  engine::ui::Label* GameChestDialogContinue = nullptr;
  // Fourth user of the replay id, after the pause dialog's label and the fail dialog's two.
  engine::ui::Label* ReplayInChallengeWinDialog = nullptr;
  // Its id is finish_dialog_new_score; search for that name when the wording has to change.
  engine::ui::Label* NewRecordInChallengeWinDialog = nullptr;
  engine::ui::Label* ChallengeWinDialogTitle = nullptr;
  engine::ui::Label* TimeInChallengeWinDialog = nullptr;
  // The rating dialog's three ids are spelled evaluationdialog in LanguageConfig.
  engine::ui::Label* TitleInRatingDialog = nullptr;
  engine::ui::Label* DesInRatingDialog = nullptr;
  engine::ui::Label* BtnTextInRatingDialog = nullptr;
  // Shares newskin_dialog_title with SkinResultDialogForSkinTitle, so both dialogs carry the same
  // title.
  engine::ui::Label* TitleInNewSkinDialog = nullptr;
  engine::ui::Label* DesInNewSkinDialog = nullptr;
  std::vector<engine::ui::Label*> TryNewSkinInNewSkinDialog;
  // This text and the next are 3D texts, so BoundLabels does not list them although they are
  // translated with the rest.
  engine::TextMesh* TextTutorial1ForPerfectTap = nullptr;
  engine::TextMesh* TextTutorial2ForPerfectTap = nullptr;
  // The longer explanation for the tutorial; SelectPropsDialogGuidanceLine holds the prop's name.
  engine::ui::Label* GuidanceLineDesInSelectPropsDialogTutorial = nullptr;
  engine::ui::Label* SlowDownDesInSelectPropsDialogTutorial = nullptr;
  // The tutorial's general text; the two fields ending in ForGuidanceLine and ForSlow take
  // different ids, tap_use_guide and tap_use_slow.
  engine::ui::Label* DesInSelectPropsDialogTutorial = nullptr;
  engine::ui::Label* TextTutorialForSlowDown = nullptr;
  engine::ui::Label* SkinResultDialogForSkinTitle = nullptr;
  engine::ui::Label* ActiveInSkinResultDialogForSkin = nullptr;
  std::vector<engine::ui::Label*> AllSpinTexts;
  // For continue labels without a field of their own; the fail dialog's two are not among them, as
  // they use continue_game.
  std::vector<engine::ui::Label*> AllContinueTexts;
  // Takes the general id coins rather than one made for this dialog.
  engine::ui::Label* TitleInSpinCoinsResultDialog = nullptr;
  engine::ui::Label* DesInSelectPropsDialogTutorialForGuidanceLine = nullptr;
  engine::ui::Label* DesInSelectPropsDialogTutorialForSlow = nullptr;
  engine::ui::Label* FreeGiftText = nullptr;
  // Uses the id reward, not level_mode_reward_title, which belongs to the reward level's own
  // label.
  engine::ui::Label* RewardTitleInWinDialog = nullptr;
  engine::ui::Label* GetSkinViaCoins = nullptr;
  // The one world text of a level tutorial that is assigned after the node is placed, near the end
  // of the table.
  engine::TextMesh* TextTutorialForKeyLevel = nullptr;
  // Takes the id no_thanks, and is the last entry, index 67.
  engine::ui::Label* CloseBtnInNewSkinDialog = nullptr;
  // The node shown in the different-size-ball tutorial; placed by language after the
  // new-player tutorial texts.
  engine::GameObject* NodeInTutorialDifSizeBall = nullptr;

  using Field = MultilingualField<MultilingualForGameScene>;
  using TextID = LanguageConfig::TextID;
  // In the order the texts are assigned.
  static constexpr std::array<Field, 68> Fields{{
      {"AllOKTexts", &MultilingualForGameScene::AllOKTexts, TextID::ok},
      {"AllMenuTexts", &MultilingualForGameScene::AllMenuTexts, TextID::menu},
      {"AllFreeTexts", &MultilingualForGameScene::AllFreeTexts, TextID::free},
      {"AllSkipTexts", &MultilingualForGameScene::AllSkipTexts, TextID::skip},
      {"PauseDialogTitle", &MultilingualForGameScene::PauseDialogTitle, TextID::pause},
      {"PauseDialogReplay", &MultilingualForGameScene::PauseDialogReplay, TextID::replay},
      {"PauseDialogQuit", &MultilingualForGameScene::PauseDialogQuit, TextID::quit},
      {"WinDialogTitle", &MultilingualForGameScene::WinDialogTitle, TextID::win_dialog_title},
      {"WinDialogClaim", &MultilingualForGameScene::WinDialogClaim, TextID::claim},
      {"FailDialogTitle", &MultilingualForGameScene::FailDialogTitle, TextID::fail_dialog_title},
      {"FailDialogReplay1", &MultilingualForGameScene::FailDialogReplay1, TextID::replay},
      {"FailDialogReplay2", &MultilingualForGameScene::FailDialogReplay2, TextID::replay},
      {"FailDialogContinue1", &MultilingualForGameScene::FailDialogContinue1, TextID::continue_game},
      {"FailDialogContinue2", &MultilingualForGameScene::FailDialogContinue2, TextID::continue_game},
      {"TextTutorialDifSizeBall", &MultilingualForGameScene::TextTutorialDifSizeBall, TextID::tutorial_dif_size_ball},
      {"TextTutoriallUnstableNode", &MultilingualForGameScene::TextTutoriallUnstableNode,
       TextID::tutorial_unstable_node},
      {"TextTutoriallSnipeNode", &MultilingualForGameScene::TextTutoriallSnipeNode, TextID::tutorial_snipe_node},
      {"TextTutoriallObstacle", &MultilingualForGameScene::TextTutoriallObstacle, TextID::tutorial_obstacle},
      {"TextTutoriallAccLine", &MultilingualForGameScene::TextTutoriallAccLine, TextID::tutorial_acc_line},
      {"TextTutoriallDecLine", &MultilingualForGameScene::TextTutoriallDecLine, TextID::tutorial_dec_line},
      {"TextTutoriallAccBall", &MultilingualForGameScene::TextTutoriallAccBall, TextID::tutorial_acc_ball},
      {"TextTutorialForNewPlayerTitle1", &MultilingualForGameScene::TextTutorialForNewPlayerTitle1, TextID::tutorial},
      {"TextTutorialForNewPlayerContent1", &MultilingualForGameScene::TextTutorialForNewPlayerContent1,
       TextID::tutorial_newplayer_1_new_control},
      {"TextTutorialForNewPlayerContent2", &MultilingualForGameScene::TextTutorialForNewPlayerContent2,
       TextID::tutorial_newplayer_2_new_control},
      {"TextTutorialForNewPlayerTitle2", &MultilingualForGameScene::TextTutorialForNewPlayerTitle2, TextID::tutorial},
      {"TextTutorialForNewPlayerContent3", &MultilingualForGameScene::TextTutorialForNewPlayerContent3,
       TextID::tutorial_newplayer_3},
      {"TextTutorialForPerfectTitle", &MultilingualForGameScene::TextTutorialForPerfectTitle, TextID::perfect},
      {"TextTutorialForPerfect", &MultilingualForGameScene::TextTutorialForPerfect, TextID::tutorial_newplayer_perfect},
      {"RewardLevelLableTitle", &MultilingualForGameScene::RewardLevelLableTitle, TextID::level_mode_reward_title},
      {"RewardLevelLableDes", &MultilingualForGameScene::RewardLevelLableDes, TextID::level_mode_reward_des},
      {"BossLevelLableTitle", &MultilingualForGameScene::BossLevelLableTitle, TextID::level_mode_boss_title},
      {"BossLevelLableDes", &MultilingualForGameScene::BossLevelLableDes, TextID::level_mode_boss_des},
      {"KeyLevelLableTitle", &MultilingualForGameScene::KeyLevelLableTitle, TextID::level_mode_key_title},
      {"SelectPropsDialogTitle", &MultilingualForGameScene::SelectPropsDialogTitle, TextID::choose_your_props},
      {"SelectPropsDialogActive", &MultilingualForGameScene::SelectPropsDialogActive, TextID::active},
      {"SelectPropsDialogPlay", &MultilingualForGameScene::SelectPropsDialogPlay, TextID::play},
      {"SelectPropsDialogGuidanceLine", &MultilingualForGameScene::SelectPropsDialogGuidanceLine,
       TextID::guidance_line},
      {"SelectPropsDialogSlowDown", &MultilingualForGameScene::SelectPropsDialogSlowDown, TextID::slow_down},
      {"GameChestDialogOpen", &MultilingualForGameScene::GameChestDialogOpen, TextID::open},
      {"GameChestDialogContinue", &MultilingualForGameScene::GameChestDialogContinue, TextID::continue_},
      {"ReplayInChallengeWinDialog", &MultilingualForGameScene::ReplayInChallengeWinDialog, TextID::replay},
      {"NewRecordInChallengeWinDialog", &MultilingualForGameScene::NewRecordInChallengeWinDialog,
       TextID::finish_dialog_new_score},
      {"ChallengeWinDialogTitle", &MultilingualForGameScene::ChallengeWinDialogTitle,
       TextID::challenge_win_dialog_title},
      {"TimeInChallengeWinDialog", &MultilingualForGameScene::TimeInChallengeWinDialog, TextID::time_cost},
      {"TitleInRatingDialog", &MultilingualForGameScene::TitleInRatingDialog, TextID::title_in_evaluationdialog},
      {"DesInRatingDialog", &MultilingualForGameScene::DesInRatingDialog, TextID::des_in_evaluationdialog},
      {"BtnTextInRatingDialog", &MultilingualForGameScene::BtnTextInRatingDialog, TextID::submit_in_evaluationdialog},
      {"TitleInNewSkinDialog", &MultilingualForGameScene::TitleInNewSkinDialog, TextID::newskin_dialog_title},
      {"DesInNewSkinDialog", &MultilingualForGameScene::DesInNewSkinDialog, TextID::newskin_dialog_des},
      {"TryNewSkinInNewSkinDialog", &MultilingualForGameScene::TryNewSkinInNewSkinDialog, TextID::try_new_skin},
      {"TextTutorial1ForPerfectTap", &MultilingualForGameScene::TextTutorial1ForPerfectTap, TextID::perfecttap_text_1},
      {"TextTutorial2ForPerfectTap", &MultilingualForGameScene::TextTutorial2ForPerfectTap, TextID::perfecttap_text_2},
      {"GuidanceLineDesInSelectPropsDialogTutorial",
       &MultilingualForGameScene::GuidanceLineDesInSelectPropsDialogTutorial,
       TextID::guidanceline_des_in_selectpropsdialogtutorial},
      {"SlowDownDesInSelectPropsDialogTutorial", &MultilingualForGameScene::SlowDownDesInSelectPropsDialogTutorial,
       TextID::slowdown_des_in_selectpropsdialogtutorial},
      {"DesInSelectPropsDialogTutorial", &MultilingualForGameScene::DesInSelectPropsDialogTutorial,
       TextID::des_in_selectpropsdialogtutorial},
      {"TextTutorialForSlowDown", &MultilingualForGameScene::TextTutorialForSlowDown, TextID::slowdown_tutorial_text},
      {"SkinResultDialogForSkinTitle", &MultilingualForGameScene::SkinResultDialogForSkinTitle,
       TextID::newskin_dialog_title},
      {"ActiveInSkinResultDialogForSkin", &MultilingualForGameScene::ActiveInSkinResultDialogForSkin, TextID::active},
      {"AllSpinTexts", &MultilingualForGameScene::AllSpinTexts, TextID::spin},
      {"AllContinueTexts", &MultilingualForGameScene::AllContinueTexts, TextID::continue_},
      {"TitleInSpinCoinsResultDialog", &MultilingualForGameScene::TitleInSpinCoinsResultDialog, TextID::coins},
      {"DesInSelectPropsDialogTutorialForGuidanceLine",
       &MultilingualForGameScene::DesInSelectPropsDialogTutorialForGuidanceLine, TextID::tap_use_guide},
      {"DesInSelectPropsDialogTutorialForSlow", &MultilingualForGameScene::DesInSelectPropsDialogTutorialForSlow,
       TextID::tap_use_slow},
      {"FreeGiftText", &MultilingualForGameScene::FreeGiftText, TextID::free_gift},
      {"RewardTitleInWinDialog", &MultilingualForGameScene::RewardTitleInWinDialog, TextID::reward},
      {"GetSkinViaCoins", &MultilingualForGameScene::GetSkinViaCoins, TextID::get_skin_via_coins},
      {"TextTutorialForKeyLevel", &MultilingualForGameScene::TextTutorialForKeyLevel, TextID::tutorial_key_level},
      {"CloseBtnInNewSkinDialog", &MultilingualForGameScene::CloseBtnInNewSkinDialog, TextID::no_thanks},
  }};
  // The node is placed between the new-player tutorial texts and RewardLevelLableTitle.
  static constexpr std::size_t kNodePlacedAfter = [] {
    // Counts the entries ahead of RewardLevelLableTitle by comparing name strings at compile time,
    // which gives 28 and follows along when entries are added before it.
    std::size_t i = 0;
    while (i < Fields.size() && Fields[i].name != "RewardLevelLableTitle") ++i;
    // Used as a length by first() and as an offset by subspan(), so the two halves meet without a
    // gap or an overlap.
    return i;
  }();
  // If the entry is renamed or removed, the search runs to the end and yields 68; 68 < 68 is
  // false, so the build stops instead of the node being placed after all texts.
  static_assert(kNodePlacedAfter < Fields.size());

  // Has to be declared, because declaring the copy constructor below takes away the implicit
  // default one.
  MultilingualForGameScene() = default;
  // A fresh copy points at the same labels as its source, until RemapReferences redirects it.
  MultilingualForGameScene(const MultilingualForGameScene&) = default;

  // Repeats the whole pass on each call and appends nothing, so it can run again after a change of
  // language.
  void UpdateGameLanguage() override;
  // Redirects the label fields through the table, then the node; another pointer kept outside
  // Fields would need its own line there.
  void RemapReferences(const engine::CloneMap& map) override;
  // The wired labels with their text ids (3D texts are not interface labels).
  std::vector<MultilingualBoundLabel> BoundLabels() const;

 private:
  // Called between the two halves of the table; in a language other than Chinese or English it
  // leaves the node where it is.
  void PlaceTutorialNode();
};
