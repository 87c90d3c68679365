// Pictures of the skin store and the challenge dialog at 450 x 975, in each of the three
// languages, drawn by the software renderer: the store shows its title, coin balance, cards
// with their tags and the video button; the challenge dialog its entries with the locks.
// Every label holds its text in all three languages. With HOOKLINE_PICTURES=DIR the pictures
// are also written there (docs/images holds the copies).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CaseName.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/start/GlobalCanvasFixture.h"
#include "ui/menu/BallSkinsListItem.h"
#include "ui/menu/ItemInChallengeDialog.h"
#include "ui/menu/MultilingualForGlobalCanvas.h"
#include "ui/menu/MultilingualLayoutCheck.h"

namespace assemblytest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

namespace fs = std::filesystem;

// One pixel's colour with the alpha left out; the colour tests below look at these three channels
// only.
struct Px {
  int r, g, b;
};

// A captured picture that owns its RGBA bytes, four to a pixel, row after row. At 450 wide, pixel
// (2, 1) starts at byte (1 * 450 + 2) * 4 = 1808. At checks no bounds, so a box handed to Count
// has to lie wholly inside the picture.
class Shot {
 public:
  explicit Shot(engine::Image image) : image_(std::move(image)) {}
  Px At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 4;
    return {image_.rgba[i], image_.rgba[i + 1], image_.rgba[i + 2]};
  }
  // Pixels of a screen box that pass the test.
  template <class Test>
  int Count(const engine::ui::UIRect& box, Test test) const {
    int n = 0;
    // The box's edges are cut down to whole pixels and the right and bottom ones are left out: a
    // box from x 10.6 to 20.4 covers columns 10 to 19.
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }

 private:
  engine::Image image_;
};

// The dark text colour #3D2C5E, give or take the edges of letters.
bool DarkText(Px p) { return p.r < 110 && p.g < 90 && p.b < 140 && p.b > p.g; }
// The panel's cream #FFFAF2.
bool Cream(Px p) { return p.r > 245 && p.g > 240 && p.b > 225 && p.b < 245; }
// The white of the entries' cards.
bool Light(Px p) { return p.r > 230 && p.g > 230 && p.b > 230; }
// The tags' violet #9B7BFF.
bool Violet(Px p) { return p.b > 220 && p.r > 130 && p.r < 175 && p.g < 140; }
// The video button's green #5CC23A.
bool Green(Px p) { return p.g > 170 && p.r < 130 && p.b < 100; }

// Each test runs once per language. The parameter is the language's name: SetUp switches to it
// before the test builds its canvas, and Take puts it into the picture's file name.
class GlobalCanvasPicture : public GlobalCanvasScene, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GlobalCanvasScene::SetUp();
    UseLanguage(GetParam());
    // The screen has the same size as the display, so a ScreenRect can be used directly as a box
    // of picture pixels.
    engine::Screen::SetSize(450, 975);
    display = engine::Display::Create({.headless = true, .width = 450, .height = 975});
    // A fatal failure in SetUp skips the test's body, so Take can count on a display being there.
    ASSERT_NE(display, nullptr);
  }
  void TearDown() override {
    display.reset();
    GlobalCanvasScene::TearDown();
  }

  // Draws the scene as it stands and runs no frames, so a test lets an opening dialog settle
  // before it calls this. The files and the returned Shot come from the same single render.
  Shot Take(const std::string& what) {
    engine::Renderer::Render(*display);
    // The process id in the folder's name keeps test processes that run at the same time from
    // deleting each other's pictures.
    const fs::path folder = fs::temp_directory_path() / ("hookline-store-" + std::to_string(::getpid()));
    const std::string name = what + "-" + GetParam() + ".png";
    EXPECT_TRUE(display->Screenshot(folder / name));
    // The temporary file only proves that a picture can be written; the pixels are counted on the
    // captured image instead.
    fs::remove_all(folder);
    if (const char* copies = std::getenv("HOOKLINE_PICTURES")) {
      EXPECT_TRUE(display->Screenshot(fs::path(copies) / name));
    }
    return Shot(display->Capture());
  }
  static engine::ui::UIRect BoxOf(const engine::GameObject& object) {
    return object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
  }
  static engine::ui::UIRect BoxOf(const engine::ui::Label* label) { return BoxOf(label->gameObject()); }

  // Checks the given labels together with those the canvas's binding lists, against every
  // language's table and not only the current one. Each line that comes back becomes a failure of
  // its own. It needs GlobalCanvas::Instance, so it has to follow Build.
  void ExpectNoOverflow(std::vector<MultilingualBoundLabel> labels) {
    const auto* binding = GlobalCanvas::Instance->GetComponent<MultilingualForGlobalCanvas>();
    ASSERT_NE(binding, nullptr);
    for (const MultilingualBoundLabel& bound : binding->BoundLabels()) labels.push_back(bound);
    for (const std::string& line :
         MultilingualLayoutCheck::Overflows(labels, GameLanguagesManager::Instance().LanguageConfigs)) {
      ADD_FAILURE() << line;
    }
  }

  std::unique_ptr<engine::Display> display;
};

TEST_P(GlobalCanvasPicture, StoreShowsTitleBalanceCardsAndTheVideoButton) {
  const auto& skins = GameSkinManager::Instance().BallSkins.Skins();
  // Skins 0 to 3 are owned and skin 1 is worn, so item 1 carries the worn tag while item 6 is
  // still for sale and shows a price.
  for (std::size_t i = 0; i < 4; ++i) Data().SetIntValue(std::string(Key::UnlockBallSkinPre) + skins[i].ID, 1);
  Data().SetStringValue(Key::CurrentBallSkin, skins[1].ID);
  Data().SetIntValue(Key::Coins, 1250);
  GlobalCanvas& canvas = Build("Game");
  Click("GlobalCanvas/Safe/BallSkinStoreButton");
  Settle();
  const Shot shot = Take("skin-store");
  BallSkinStore& store = *canvas.BallSkinStoreRef;
  EXPECT_GT(shot.Count(BoxOf(canvas.BallSkinStoreTitle), DarkText), 150) << "the title";
  EXPECT_GT(shot.Count(BoxOf(store.TextInCoinLableRef), DarkText), 40) << "the balance";
  EXPECT_GT(shot.Count(BoxOf(*store.Items[1]->Lable), Violet), 400) << "the worn skin's tag";
  EXPECT_GT(shot.Count(BoxOf(*store.Items[6]->Lable), Violet), 400) << "a price tag";
  // Letters are not violet, so a tag with its price on it has fewer violet pixels than its box has
  // area. Together with the lower bound above, this tells a written tag from a blank one.
  EXPECT_LT(shot.Count(BoxOf(*store.Items[6]->Lable), Violet),
            static_cast<int>(BoxOf(*store.Items[6]->Lable).width * BoxOf(*store.Items[6]->Lable).height))
      << "the price is written on the tag";
  const engine::ui::UIRect picture = BoxOf(store.Items[0]->SkinImg->gameObject());
  // An empty picture would be nearly all cream. For a box of 80 x 80, which is 6400 pixels, fewer
  // than 5120 may be cream.
  EXPECT_LT(shot.Count(picture, Cream), static_cast<int>(picture.width * picture.height * 0.8f)) << "a ball is drawn";
  // The reward text sits on the button, so the green is counted in the box of the text's parent;
  // the text's own box is used only if it has no parent.
  EXPECT_GT(shot.Count(BoxOf(canvas.RewaredCoinsTextInBallSkinStore->gameObject().parent() != nullptr
                                 ? *canvas.RewaredCoinsTextInBallSkinStore->gameObject().parent()
                                 : canvas.RewaredCoinsTextInBallSkinStore->gameObject()),
                       Green),
            1500)
      << "the video button";
  ExpectNoOverflow({{canvas.BallSkinStoreTitle, "ball_style", "BallSkinStoreTitle"},
                    {canvas.FreeCoinsTextInBallSkinStore, "free_coins", "FreeCoinsTextInBallSkinStore"},
                    {store.Items[1]->LableText, "selected", "LableText"}});
}

TEST_P(GlobalCanvasPicture, ChallengeDialogShowsEntriesTimesAndLocks) {
  const auto& table = LevelsManager::Instance();
  // A best time on level 1 opens level 2 and leaves level 3 locked, which gives the picture one
  // entry of each kind.
  Data().SetStringValue(std::string(Key::ChallengeBestPre) + table.GetChallengeModeMapConfig(1).LevelIndex, "23.51");
  GlobalCanvas& canvas = Build("Start");
  const Shot buttons = Take("side-buttons");
  for (const engine::ui::RectTransform* button : {canvas.BallSkinStoreButton, canvas.ChallengeButton}) {
    const engine::ui::UIRect box = button->ScreenRect();
    EXPECT_GT(box.x, 0.0f);
    // Only nearly black pixels fail this test: (50, 50, 50) adds up to 150 and is not counted. At
    // least half of the button's box has to be brighter.
    EXPECT_GT(buttons.Count(box, [](Px p) { return p.r + p.g + p.b > 150; }),
              static_cast<int>(box.width * box.height / 2.0f))
        << "a side button is drawn";
  }
  Click("GlobalCanvas/Safe/ChallengeButton");
  Settle();
  const Shot shot = Take("challenge-dialog");
  // Finds an entry by its level number, which starts at 1 as in the objects' names.
  const auto entry = [](int n) -> ItemInChallengeDialog& {
    return *engine::ui::EventSystem::FindByPath("GlobalCanvas/ChallengeDialog/Panel/List/Content/Challenge" +
                                                std::to_string(n))
                ->GetComponent<ItemInChallengeDialog>();
  };
  EXPECT_GT(shot.Count(BoxOf(entry(1).LableText), DarkText), 150) << "the best time of level 1";
  EXPECT_GT(shot.Count(BoxOf(entry(2).LableText), DarkText), 60) << "play on level 2";
  const engine::ui::UIRect locked = BoxOf(*entry(3).Lock);
  const engine::ui::UIRect open = BoxOf(entry(2).gameObject());
  EXPECT_GT(shot.Count(open, Light), static_cast<int>(open.width * open.height / 2.0f)) << "level 2 is open";
  // The shade has to darken nearly the whole card: if the open entry has 5000 light pixels, the
  // locked one must have fewer than 500.
  EXPECT_LT(shot.Count(locked, Light), shot.Count(open, Light) / 10) << "level 3 lies under its lock's shade";
  ExpectNoOverflow({{entry(1).LableText, "play", "LableText"}});
}

// The language becomes the end of each test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, GlobalCanvasPicture, ::testing::Values("English", "Chinese", "Portuguese"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace assemblytest
