// The game scene's fixed labels as the scene builds them: every field of its language binding
// is wired to a label of the scene, and every label holds its text in English, Chinese and
// Portuguese inside its own box (long texts wrap within it, no word sticks out), together
// with the texts code puts into the HUD's message box and the key level's banner. The reward
// panels' texts stay between the screen's sides at 450 x 975, also while they spring in; the
// start banner holds between the HUD and the ball.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Ball.h"
#include "level/LevelModeHighlight.h"
#include "scenes/game/PanelFixture.h"
#include "ui/game/GameChest.h"
#include "ui/game/MultilingualForGameScene.h"
#include "ui/menu/MultilingualLayoutCheck.h"

namespace assemblytest {
namespace {

class GameSceneLayout : public PanelScene {
 protected:
  static MultilingualForGameScene& Binding() {
    auto* binding = engine::FindObjectOfType<MultilingualForGameScene>(true);
    EXPECT_NE(binding, nullptr) << "the canvas carries the game scene's binding";
    return *binding;
  }

  // The bound labels of the panels that show what a win pays, and the texts the chest's code
  // puts under its content.
  static std::vector<MultilingualBoundLabel> RewardLabels() {
    static constexpr std::string_view kPanels[] = {
        "Canvas/WinPanelForLevelsMode/",    "Canvas/NewSkinDialog/",           "Canvas/GameChest/",
        "Canvas/CoinsResultDialogForSkin/", "Canvas/SpinResultDialogForSkin/", "Canvas/WinPanelForChallengeMode/"};
    std::vector<MultilingualBoundLabel> rewards;
    for (const MultilingualBoundLabel& bound : Binding().BoundLabels()) {
      const std::string path = bound.label != nullptr ? bound.label->gameObject().Path() : std::string();
      for (std::string_view panel : kPanels) {
        if (path.starts_with(panel)) rewards.push_back(bound);
      }
    }
    if (GameChest* chest = Ui().GameChestRef; chest != nullptr) {
      rewards.push_back({chest->ContentDes, "gamechest_new_skin", "ContentDes"});
      rewards.push_back({chest->ContentDes, "gamechest_reward_coins", "ContentDes"});
    }
    return rewards;
  }
};

TEST_F(GameSceneLayout, EveryFieldOfTheBindingIsWired) {
  PlayLevel(3, 3);
  MultilingualForGameScene& binding = Binding();
  EXPECT_TRUE(binding.UnwiredFields().empty()) << testing::PrintToString(binding.UnwiredFields());
  EXPECT_NE(binding.NodeInTutorialDifSizeBall, nullptr);
  // An array with no label at all shows its text nowhere; the binding cannot tell.
  for (const MultilingualForGameScene::Field& field : MultilingualForGameScene::Fields) {
    const auto* labels = std::get_if<MultilingualForGameScene::Field::Labels>(&field.member);
    if (labels == nullptr) continue;
    const std::vector<engine::ui::Label*>& wired = binding.*(*labels);
    EXPECT_FALSE(wired.empty()) << field.name << " has no label";
    for (const engine::ui::Label* label : wired) EXPECT_NE(label, nullptr) << field.name;
  }
  // The labels got their texts when the canvas started.
  ASSERT_NE(binding.DesInRatingDialog, nullptr);
  EXPECT_EQ(binding.DesInRatingDialog->text(), Lang("des_in_evaluationdialog"));
  ASSERT_NE(binding.BtnTextInRatingDialog, nullptr);
  EXPECT_EQ(binding.BtnTextInRatingDialog->text(), Lang("submit_in_evaluationdialog"));
}

TEST_F(GameSceneLayout, EveryLabelHoldsItsTextInEachLanguage) {
  struct Case {
    const char* what;
    bool challenge;
  };
  for (const Case& c : {Case{"level mode", false}, Case{"a challenge", true}}) {
    SCOPED_TRACE(c.what);
    if (c.challenge) {
      PlayChallenge();
    } else {
      PlayLevel(3, 3);
    }
    std::vector<MultilingualBoundLabel> labels = Binding().BoundLabels();
    EXPECT_GT(labels.size(), 60u) << "the bound labels of every panel";
    // Texts code shows in labels of the scene.
    GameUIController& ui = Ui();
    for (const char* id : {"remind_hook_des_1", "remind_hook_des_2", "help_throw_des_1", "help_throw_des_2"}) {
      labels.push_back({ui.BeginingMessage, id, "BeginingMessage"});
    }
    if (auto* highlight = engine::FindObjectOfType<LevelModeHighlight>(true)) {
      labels.push_back({highlight->DesInKeysLevelHighlight, "level_mode_key_des", "DesInKeysLevelHighlight"});
    }
    for (const std::string& line :
         MultilingualLayoutCheck::Overflows(labels, GameLanguagesManager::Instance().LanguageConfigs)) {
      ADD_FAILURE() << line;
    }
  }
}

TEST_F(GameSceneLayout, RewardTextsStayOnTheScreenInEachLanguageAsTheyAppear) {
  engine::Screen::SetSize(450, 975);
  PlayLevel(4, 5);
  const std::vector<MultilingualBoundLabel> labels = RewardLabels();
  EXPECT_GT(labels.size(), 15u) << "the labels of every reward panel";
  const LanguageConfig::Tables& texts = GameLanguagesManager::Instance().LanguageConfigs;
  EventManager::instance().notify(MessageSystemEvents::Game::Win);
  // The title springs in over a second and overshoots its own size early on: each frame of it,
  // each label and language named once, at the first frame that cuts it.
  std::map<std::string, std::string> cut;
  for (int frame = 1; frame <= 70; ++frame) {
    loop->RunFrames(1);
    for (const std::string& line : MultilingualLayoutCheck::OffScreen(labels, texts)) {
      cut.emplace(line.substr(0, line.find(", text")), "frame " + std::to_string(frame) + ": " + line);
    }
  }
  for (const auto& [which, line] : cut) ADD_FAILURE() << line;
}

// The check itself must catch a box that is too small, or the test above proves nothing.
// The key level's banner holds for over a second at the start: between the HUD's rows and the
// ball hanging at the screen's middle, on a tall phone and on a shorter one.
TEST_F(GameSceneLayout, TheStartBannerHoldsClearOfTheBallAndTheHud) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{450, 975}, {1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    engine::Screen::SetSize(width, height);
    PlayLevel(14, 14);
    loop->RunFrames(40);  // in (0.35 s of real time), then holding
    auto* highlight = engine::FindObjectOfType<LevelModeHighlight>(true);
    ASSERT_NE(highlight, nullptr);
    ASSERT_TRUE(highlight->KeysLevelHighlight->activeInHierarchy());
    const engine::ui::UIRect banner = engine::ui::RectTransform::Of(*highlight->KeysLevelHighlight).ScreenRect();
    auto* ball = engine::FindObjectOfType<Ball>(true);
    ASSERT_NE(ball, nullptr);
    const engine::Vec2 centre = engine::Camera::main()->WorldToScreenPoint(ball->transform().position());
    const float radius = static_cast<float>(width) * 0.15f / 5.0f;  // 0.15 of the view's 5 units
    EXPECT_GT(centre.y - radius, banner.yMax())
        << "the banner's bottom at " << banner.yMax() << ", the ball at " << centre.y;
    const engine::ui::UIRect keys = engine::ui::RectTransform::Of(*Ui().CollectedKeysLable).ScreenRect();
    EXPECT_GT(banner.y, keys.yMax()) << "the banner's top at " << banner.y << ", the key counter's bottom at "
                                     << keys.yMax();
  }
}

TEST_F(GameSceneLayout, ALabelTooSmallForItsTextIsNamed) {
  PlayLevel(3, 3);
  MultilingualForGameScene& binding = Binding();
  ASSERT_NE(binding.DesInRatingDialog, nullptr);
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(binding.DesInRatingDialog->gameObject());
  rect.SetSizeDelta({rect.sizeDelta().x, 40.0f});
  const std::vector<MultilingualBoundLabel> one{
      {binding.DesInRatingDialog, "des_in_evaluationdialog", "DesInRatingDialog"}};
  const std::vector<std::string> problems =
      MultilingualLayoutCheck::Overflows(one, GameLanguagesManager::Instance().LanguageConfigs);
  ASSERT_EQ(problems.size(), 3u) << "one line per language";
  EXPECT_NE(problems[0].find("DesInRatingDialog"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace assemblytest
