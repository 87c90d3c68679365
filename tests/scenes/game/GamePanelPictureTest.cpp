// Pictures of the game scene's panels at 450 x 975, drawn by the software renderer as the
// scene builds them: the win panel of level 4 (light title over the dimmed level, the strip of
// circles, the cream reward card with its orange claim), the prize wheel that takes the card's
// place (the wheel, the orange spin, the violet continue, each caption on its own button) and
// level 1's lesson (cream dialog, dark title and text, the orange OK). Every check looks in
// the box of the object it is about, so a control drawn off its place fails. With
// HOOKLINE_PICTURES=DIR the pictures are also written there (docs/images holds the copies).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "level/TutorialsManager.h"
#include "scenes/game/PanelFixture.h"

namespace assemblytest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::ui::UIRect;

struct Px {
  int r, g, b;
};

class Shot {
 public:
  explicit Shot(engine::Image image) : image_(std::move(image)) {}
  // Pixels of a screen box (clipped to the picture) that pass the test.
  template <class Test>
  int Count(const UIRect& box, Test test) const {
    int n = 0;
    const int x0 = std::max(0, static_cast<int>(box.x)), x1 = std::min(image_.width, static_cast<int>(box.xMax()));
    const int y0 = std::max(0, static_cast<int>(box.y)), y1 = std::min(image_.height, static_cast<int>(box.yMax()));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }
  int width() const { return image_.width; }
  int height() const { return image_.height; }

 private:
  Px At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 4;
    return {image_.rgba[i], image_.rgba[i + 1], image_.rgba[i + 2]};
  }
  engine::Image image_;
};

// The palette as the renderer draws it, with room for anti-aliasing.
bool Cream(Px p) { return p.r > 245 && p.g > 240 && p.b > 225 && p.b < 245; }                // panel #FFFAF2
bool Orange(Px p) { return p.r > 235 && p.g > 130 && p.g < 185 && p.b < 70; }                // primary #FF9F1C
bool Violet(Px p) { return p.b > 220 && p.r > 130 && p.r < 190 && p.g > 100 && p.g < 150; }  // accent #9B7BFF
bool White(Px p) { return p.r > 235 && p.g > 235 && p.b > 235; }
// Thin white lines drawn much smaller than their picture come out smoothed: light, not pure white.
bool Light(Px p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool DarkText(Px p) { return p.r < 110 && p.g < 90 && p.b < 140 && p.b > p.g; }  // #3D2C5E
bool Gold(Px p) { return p.r > 230 && p.g > 170 && p.b < 110; }                  // coins #FFC531

class GamePanelPicture : public PanelScene {
 protected:
  void SetUp() override {
    PanelScene::SetUp();
    // English, the README's language; the text manager reads the language when it is made.
    savedTexts = GameLanguagesManager::Instance().LanguageConfigs;
    Data().SetStringValue(Key::CurrentLanguage, "English");
    GameLanguagesManager::ResetForTests();
    GameLanguagesManager::Instance().LanguageConfigs = LanguageConfig(LanguageConfig::ResourcePath, 1).LanguageConfigs;
    engine::Screen::SetSize(450, 975);
    display = engine::Display::Create({.headless = true, .width = 450, .height = 975});
    ASSERT_NE(display, nullptr);
    folder = fs::temp_directory_path() / ("hookline-game-panels-" + std::to_string(::getpid()));
  }
  void TearDown() override {
    display.reset();
    fs::remove_all(folder);
    PanelScene::TearDown();
    // Later tests get a manager in the language the (now closed) saved data names.
    GameLanguagesManager::ResetForTests();
    GameLanguagesManager::Instance().LanguageConfigs = savedTexts;
  }

  Shot Take(const std::string& name) {
    engine::Renderer::Render(*display);
    EXPECT_TRUE(display->Screenshot(folder / (name + ".png")));
    if (const char* copies = std::getenv("HOOKLINE_PICTURES")) {
      EXPECT_TRUE(display->Screenshot(fs::path(copies) / (name + ".png")));
    }
    Shot shot(display->Capture());
    EXPECT_EQ(shot.width(), 450);
    EXPECT_EQ(shot.height(), 975);
    return shot;
  }
  static UIRect BoxOf(GameObject& object) { return engine::ui::RectTransform::Of(object).ScreenRect(); }
  static UIRect BoxOf(GameObject* object) {
    EXPECT_NE(object, nullptr);
    return object != nullptr ? BoxOf(*object) : UIRect{};
  }
  static UIRect BoxOf(const std::string& path) { return BoxOf(engine::ui::EventSystem::FindByPath(path)); }
  static int Area(const UIRect& box) { return static_cast<int>(box.width * box.height); }
  // The caption of a button: lit inside the caption's box, and the box inside the button's.
  static void ExpectCaptionOnItsButton(const Shot& shot, const std::string& button) {
    SCOPED_TRACE(button);
    const UIRect face = BoxOf(button);
    const UIRect caption = BoxOf(button + "/Text");
    EXPECT_GE(caption.x, face.x - 1.0f);
    EXPECT_LE(caption.xMax(), face.xMax() + 1.0f);
    EXPECT_GT(shot.Count(caption, White), 60) << "light letters on the button";
  }

  // Level 4 won: the panel as the player sees it once its title has sprung in.
  void WinLevelFour() {
    PlayLevel(4, 5);
    EventManager::instance().notify(MessageSystemEvents::Game::Win);
    loop->RunFrames(80);
  }

  std::unique_ptr<engine::Display> display;
  fs::path folder;
  LanguageConfig::Tables savedTexts;
};

TEST_F(GamePanelPicture, TheWinPanelOfLevelFour) {
  WinLevelFour();
  ASSERT_TRUE(Shown("Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn"));
  const Shot shot = Take("win-panel");
  GameUIController& ui = Ui();
  EXPECT_GT(shot.Count(BoxOf(ui.TitleInLevelsModeWinPanel), White), 800) << "the title";
  const UIRect card = BoxOf(ui.RewardCoinsContainer);
  EXPECT_GT(shot.Count(card, Cream), Area(card) / 3) << "the reward card";
  EXPECT_GT(shot.Count(BoxOf(ui.CoinTextInRewardCoinsPanel->gameObject()), DarkText), 150) << "the amount";
  const UIRect claim = BoxOf(ui.ClaimRewardCoinsBtn);
  EXPECT_GT(shot.Count(claim, Orange), Area(claim) / 3) << "the claim";
  ExpectCaptionOnItsButton(shot, "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn");
  const UIRect strip = BoxOf(ui.ProgressItemsContainerInInWinPanel);
  EXPECT_GT(shot.Count(strip, Light), Area(strip) / 8) << "the level circles' rings";
  EXPECT_GT(shot.Count(BoxOf(ui.CoinsTextInWinPanelCoinLable->gameObject().parent()), Gold), 100)
      << "the coin pill's coin";
}

TEST_F(GamePanelPicture, ThePrizeWheelAfterTheClaim) {
  WinLevelFour();
  Click("Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn");
  loop->RunFrames(150);
  const std::string container = "Canvas/WinPanelForLevelsMode/GameTurntableContainer";
  ASSERT_TRUE(Shown(container + "/SpinInInWinPanel"));
  const Shot shot = Take("wheel");
  const UIRect wheel = BoxOf(container + "/Wheel");
  EXPECT_LT(shot.Count(wheel, Cream), Area(wheel) / 2) << "the wheel is drawn, not a blank card";
  EXPECT_GT(shot.Count(wheel, Gold), 800) << "the coin prizes";
  const UIRect spin = BoxOf(container + "/SpinInInWinPanel");
  EXPECT_GT(shot.Count(spin, Orange), Area(spin) / 3) << "spin";
  ExpectCaptionOnItsButton(shot, container + "/SpinInInWinPanel");
  EXPECT_GT(shot.Count(BoxOf(container + "/SpinInInWinPanel/FreeTag"), Gold), 600) << "the free spin's tag";
  EXPECT_GT(shot.Count(BoxOf(container + "/SpinInInWinPanel/FreeTag/Text"), DarkText), 40) << "its text";
  const UIRect next = BoxOf(container + "/ContinueInInWinPanel");
  EXPECT_GT(shot.Count(next, Violet), Area(next) / 3) << "continue";
  ExpectCaptionOnItsButton(shot, container + "/ContinueInInWinPanel");
  EXPECT_LT(BoxOf(container + "/Wheel").yMax(), spin.y) << "the spin lies below the wheel";
  EXPECT_LT(spin.yMax(), next.y) << "continue lies below spin";
}

TEST_F(GamePanelPicture, TheFirstLevelsLesson) {
  PlayLevel(1, 1);
  loop->RunFrames(30);
  const std::string dialog = "Canvas/TutorialTextForNewPlayer";
  ASSERT_TRUE(Shown(dialog));
  const Shot shot = Take("tutorial");
  const UIRect panel = BoxOf(dialog);
  EXPECT_GT(shot.Count(panel, Cream), Area(panel) / 3) << "the dialog";
  EXPECT_GT(shot.Count(BoxOf(dialog + "/Title"), DarkText), 300) << "the title";
  EXPECT_GT(shot.Count(BoxOf(dialog + "/Content1"), DarkText), 300) << "the first line of the lesson";
  EXPECT_GT(shot.Count(BoxOf(dialog + "/Content2"), DarkText), 300) << "the second";
  const UIRect ok = BoxOf(dialog + "/OKButton");
  EXPECT_GT(shot.Count(ok, Orange), Area(ok) / 3) << "OK";
  ExpectCaptionOnItsButton(shot, dialog + "/OKButton");
  EXPECT_LT(BoxOf(dialog + "/Content2").yMax(), ok.y) << "the text stays above OK";
}

// The game scene's rating dialog: three stars tapped light three, the other two stay faded,
// and submit, which shows only now, reports the stars and closes the dialog.
TEST_F(GamePanelPicture, TheRatingDialogLightsTheTappedStars) {
  PlayLevel(3, 3);
  const std::string dialog = "Canvas/EvaluationDialog";
  Ui().SetDialogVisiable(engine::ui::EventSystem::FindByPath(dialog), true);
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(dialog + "/SubmitButton"));
  Click(dialog + "/Star2");
  loop->RunFrames(10);
  ASSERT_TRUE(Shown(dialog + "/SubmitButton"));
  const Shot shot = Take("rating");
  const int lit = shot.Count(BoxOf(dialog + "/Star2"), Gold);
  EXPECT_GT(lit, 600) << "a lit star";
  EXPECT_LT(shot.Count(BoxOf(dialog + "/Star3"), Gold), lit / 4) << "an unlit star is faded";
  ExpectCaptionOnItsButton(shot, dialog + "/SubmitButton");
  Click(dialog + "/SubmitButton");
  loop->RunFrames(20);
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"Review_3_Stars"});
  EXPECT_FALSE(Shown(dialog));
}

// The other dialogs, each shown alone in Portuguese (the longest texts): the card is drawn,
// and every label it shows lies inside the card, so no text hangs off its panel.
TEST_F(GamePanelPicture, EveryOtherDialogKeepsItsTextsOnItsCard) {
  Data().SetStringValue(Key::CurrentLanguage, "Portuguese");
  GameLanguagesManager::ResetForTests();
  GameLanguagesManager::Instance().LanguageConfigs = LanguageConfig(LanguageConfig::ResourcePath, 1).LanguageConfigs;
  const std::vector<std::string> dialogs{"PauseDialog",
                                         "NewSkinDialog",
                                         "EvaluationDialog",
                                         "CoinsResultDialogForSkin",
                                         "SpinResultDialogForSkin",
                                         "TutorialForPerfect",
                                         "TutorialForLineRange",
                                         "TutorialForSlowDown"};
  for (const std::string& name : dialogs) {
    SCOPED_TRACE(name);
    PlayLevel(3, 3);
    GameObject* dialog = engine::ui::EventSystem::FindByPath("Canvas/" + name);
    ASSERT_NE(dialog, nullptr);
    Ui().SetDialogVisiable(dialog, true);
    loop->RunFrames(20);
    const Shot shot = Take("dialog-" + name);
    const UIRect card = BoxOf(*dialog);
    EXPECT_GT(shot.Count(card, Cream), Area(card) / 4) << "the card";
    for (engine::ui::Label* label : dialog->GetComponentsInChildren<engine::ui::Label>()) {
      if (label->text().empty()) continue;
      const UIRect box = BoxOf(label->gameObject());
      EXPECT_TRUE(box.x >= card.x - 1.0f && box.xMax() <= card.xMax() + 1.0f && box.y >= card.y - 1.0f &&
                  box.yMax() <= card.yMax() + 1.0f)
          << label->gameObject().Path() << " lies off its card";
    }
  }
  // The challenge's win card, which is a panel of its own.
  PlayChallenge();
  Ui().SetUIPanelVisiable(Ui().WinPanelForChallengeMode, true);
  loop->RunFrames(20);
  const Shot shot = Take("challenge-win");
  const UIRect card = BoxOf("Canvas/WinPanelForChallengeMode/Card");
  EXPECT_GT(shot.Count(card, Cream), Area(card) / 3);
  for (engine::ui::Label* label : Ui().WinPanelForChallengeMode->GetComponentsInChildren<engine::ui::Label>()) {
    const UIRect box = BoxOf(label->gameObject());
    EXPECT_TRUE(box.x >= card.x - 1.0f && box.xMax() <= card.xMax() + 1.0f) << label->gameObject().Path();
  }
}

}  // namespace
}  // namespace assemblytest
