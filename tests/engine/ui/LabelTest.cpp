// Labels: the cached raster, measuring and wrapping, the fonts' glyphs.
#include <SDL_ttf.h>

#include "CaseName.h"
#include "UIFixture.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace uitest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

// Renders one label on a headless display and counts its rasterisations, measures texts against
// the label's rectangle, and checks which characters the fonts provide. The raster is made when a
// frame is drawn, so a test changes the label, calls Frame and then reads the count. LabelFitTest
// reuses the same label for a table of texts. The layout and font tests at the end need no canvas
// and call the static functions directly, so a font setting changed there has to be put back by
// the test.
class LabelTest : public UITest {
 protected:
  // The base has to run first: it resets the engine and creates the canvas object that Box uses as
  // the parent.
  void SetUp() override {
    UITest::SetUp();
    display = Display::Create({.headless = true, .width = 450, .height = 975});
    ASSERT_NE(display, nullptr);
    RectTransform& rt = Box("Title", {0.5f, 0.5f}, {0, 0}, {400, 100});
    label = &rt.gameObject().AddComponent<Label>("Level 12");
  }
  void TearDown() override {
    // The engine is reset while the display still exists, and only then is the display released.
    UITest::TearDown();
    display.reset();
  }
  void Frame() { Renderer::Render(*display); }

  std::unique_ptr<Display> display;
  Label* label = nullptr;
};

TEST_F(LabelTest, TheTextIsRasterisedOnceWhileOnlyItsColourAndAlphaChange) {
  Frame();
  EXPECT_EQ(label->rasterizationCount(), 1);
  // Colour, tint and scale change together in each pass, and the colour's alpha runs from 0 to
  // 0.8, so a count still at 1 clears all of them at once.
  for (int i = 0; i < 5; ++i) {
    label->SetColor({1.0f, 0.5f, 0.0f, 0.2f * static_cast<float>(i)});
    label->SetTint({0.0f, 1.0f, 0.0f, 0.5f});
    label->GetComponent<RectTransform>()->SetScale({0.95f, 0.95f});  // a pressed-button pulse
    Frame();
  }
  EXPECT_EQ(label->rasterizationCount(), 1);
  label->SetText("Level 12");  // the same text
  Frame();
  EXPECT_EQ(label->rasterizationCount(), 1);
  label->SetText("Level 13");
  Frame();
  EXPECT_EQ(label->rasterizationCount(), 2);
  // The font size and the wrap width each get their own frame. Changed together before one frame,
  // they could share a single raster, and the count would not show that each one causes its own:
  // 2, then 3, then 4.
  label->SetFontSize(48);
  Frame();
  label->GetComponent<RectTransform>()->SetSizeDelta({300, 100});  // a new wrap width
  Frame();
  EXPECT_EQ(label->rasterizationCount(), 4);
}

TEST_F(LabelTest, AnInactiveLabelIsNotRasterised) {
  // Switched off before the first frame, so no raster exists yet and the count has to stay at 0.
  label->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(label->rasterizationCount(), 0);
}

// The two overflow flags are kept apart because a text can fail in one direction only; in each
// case of the table, fits is true exactly when neither is set.
struct FitCase {
  const char* text;
  bool wrap;
  bool fits;
  bool overflowsWidth;
  bool overflowsHeight;
  std::size_t lines;
};

class LabelFitTest : public LabelTest, public ::testing::WithParamInterface<FitCase> {};

// Three lines of about 42 make 126, more than the height of 100. A single word wider than 400 has
// nowhere to break, so it stays one line and overflows the width even with wrapping on. Chinese
// text wraps without spaces, and a newline starts a new line by itself.
TEST_P(LabelFitTest, MeasuresWrapAndOverflowInItsRectangle) {
  const FitCase c = GetParam();
  label->SetFontSize(36);
  label->SetWrap(c.wrap);
  // The label's own text stays "Level 12"; Measure and Fits answer for the text they are given.
  const TextMeasure m = label->Measure(c.text);
  EXPECT_EQ(m.fits(), c.fits);
  EXPECT_EQ(m.overflowsWidth, c.overflowsWidth);
  EXPECT_EQ(m.overflowsHeight, c.overflowsHeight);
  EXPECT_EQ(m.lines.size(), c.lines);
  EXPECT_EQ(label->Fits(c.text), c.fits);
}

// The rectangle is 400 x 100 units; a line of 36-unit text is about 42 high, so two fit.
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelFitTest,
    ::testing::Values(FitCase{"Continue", true, true, false, false, 1},
                      FitCase{"Watch a video to continue", true, true, false, false, 2},
                      FitCase{"Watch a video to continue", false, false, true, false, 1},
                      FitCase{"Watch a video to continue the level from here", true, false, false, true, 3},
                      FitCase{"Antidisestablishmentarianism", true, false, true, false, 1},
                      FitCase{"观看视频即可继续本关卡获得", true, true, false, false, 2},
                      FitCase{"观看视频即可继续本关卡并获得双倍金币奖励哦观看视频", true, false, false, true, 3},
                      FitCase{"one\ntwo", true, true, false, false, 2}),
    [](const auto& p) { return CaseName(p.param.text) + (p.param.wrap ? "_wrapped" : "_one_line"); });

TEST(TextLayoutTest, WrappedLinesStayWithinTheWidthAndKeepEveryCharacter) {
  TTF_Font* font = FontLibrary::Get(FontLibrary::kSans, 30);
  ASSERT_NE(font, nullptr);
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const TextMeasure m = ui::TextLayout::Measure(font, text, 200, 0, true);
  ASSERT_GT(m.lines.size(), 1u);
  std::string joined;
  for (const TextLine& line : m.lines) {
    EXPECT_LE(line.width, 200);
    // begin and end are offsets into the original text. The space at a break belongs to neither
    // line, so putting one space between the lines must restore the text exactly.
    joined += (joined.empty() ? "" : " ") + text.substr(line.begin, line.end - line.begin);
  }
  EXPECT_EQ(joined, text);
}

TEST(FontLibraryTest, TheChineseFontHasTheGameCharactersAndTheLatinOneDoesNot) {
  const std::string chinese = "关卡 挑战 金币 继续 暂停 设置 皮肤商店 恭喜通关！";
  std::u32string missing;
  EXPECT_TRUE(FontLibrary::ProvidesAll(FontLibrary::kChinese, chinese, &missing));
  EXPECT_TRUE(missing.empty());
  // Both characters occur twice in the text but may be reported only once, and the space, which
  // the font has, is not reported.
  EXPECT_FALSE(FontLibrary::ProvidesAll(FontLibrary::kSans, "关卡 关卡", &missing));
  EXPECT_EQ(missing, U"关卡");  // each character once
  EXPECT_TRUE(FontLibrary::ProvidesAll(FontLibrary::kSans, "Nível concluído! Você ganhou"));
  EXPECT_EQ(FontLibrary::CheckInstalled(), "");
}

TEST(FontLibraryTest, AMissingFamilyFileIsNamedWithItsPackage) {
  FontLibrary::SetSystemLookup(false);
  FontLibrary::SetFamilyFile(std::string(FontLibrary::kChinese), "/nonexistent/wqy-microhei.ttc");
  const std::string problems = FontLibrary::CheckInstalled();
  // The family file and the lookup switch are static state. They are reset before the checks, once
  // the result has been copied, so later tests do not inherit the missing file.
  FontLibrary::Reset();
  EXPECT_NE(problems.find("/nonexistent/wqy-microhei.ttc"), std::string::npos) << problems;
  EXPECT_NE(problems.find("fonts-wqy-microhei"), std::string::npos) << problems;
}

}  // namespace
}  // namespace uitest
