// The overflow check on a small canvas: a box that holds every language passes, one that is
// too narrow for a word or too short for the wrapped lines is named with its field and
// language, and the labels keep their own texts. The screen check names a text that runs past
// the screen's side where the label is now: a box hanging over the edge, or one scaled up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MultilingualFixture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MultilingualLayoutCheck.h"

namespace {

using engine::SystemLanguage;

class MultilingualLayoutCheckTest : public MultilingualFixture {
 protected:
  void SetUp() override {
    MultilingualFixture::SetUp();
    engine::BuildScope scope;
    canvas = &engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform::Of(*canvas).Stretch();
  }

  engine::ui::Label& NewLabel(const char* name, engine::Vec2 size, int fontSize) {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Create(name, *canvas);
    rect.SetSizeDelta(size);
    auto& label = rect.gameObject().AddComponent<engine::ui::Label>("own text");
    label.SetFontSize(fontSize);
    return label;
  }

  // "title" is short everywhere; "body" is one long Portuguese word and many Chinese lines.
  static LanguageConfig::Tables Texts() {
    LanguageConfig::Tables tables;
    tables[SystemLanguage::English] = {{"title", "Pause"}, {"body", "Tap to hook"}};
    tables[SystemLanguage::Chinese] = {{"title", "暂停"},
                                       {"body", "点击屏幕抛出绳索，再次点击松开，在合适的时机松开可以获得完美加速"}};
    tables[SystemLanguage::Portuguese] = {{"title", "Pausa"}, {"body", "Inconstitucionalissimamente"}};
    return tables;
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(MultilingualLayoutCheckTest, AFittingBoxPassesInEveryLanguage) {
  engine::ui::Label& title = NewLabel("Title", {400, 80}, 36);
  const std::vector<MultilingualBoundLabel> bound{{&title, "title", "PauseDialogTitle"}};
  EXPECT_EQ(MultilingualLayoutCheck::Overflows(bound, Texts()), std::vector<std::string>{});
  EXPECT_EQ(title.text(), "own text");
}

TEST_F(MultilingualLayoutCheckTest, OverflowsAreNamedByFieldAndLanguage) {
  engine::ui::Label& body = NewLabel("Body", {260, 90}, 36);
  const std::vector<MultilingualBoundLabel> bound{{&body, "body", "DesInRatingDialog"}, {nullptr, "title", "Unwired"}};
  const auto problems = MultilingualLayoutCheck::Overflows(bound, Texts());
  ASSERT_EQ(problems.size(), 2u) << (problems.empty() ? "" : problems.front());
  // The Chinese text wraps into more lines than the box holds; the Portuguese word is wider.
  EXPECT_EQ(problems[0].rfind("DesInRatingDialog (Body) in Chinese, text \"body\": ", 0), 0u) << problems[0];
  EXPECT_NE(problems[0].find("taller than the box"), std::string::npos) << problems[0];
  EXPECT_EQ(problems[1].rfind("DesInRatingDialog (Body) in Portuguese", 0), 0u) << problems[1];
  EXPECT_NE(problems[1].find("wider than the box"), std::string::npos) << problems[1];
  EXPECT_EQ(body.text(), "own text");
}

TEST_F(MultilingualLayoutCheckTest, ATextMissingFromALanguageIsAProblemToo) {
  engine::ui::Label& title = NewLabel("Title", {400, 80}, 36);
  LanguageConfig::Tables texts = Texts();
  texts[SystemLanguage::Portuguese].erase("title");
  const std::vector<MultilingualBoundLabel> bound{{&title, "title", "PauseDialogTitle"}};
  EXPECT_EQ(MultilingualLayoutCheck::Overflows(bound, texts),
            std::vector<std::string>{"PauseDialogTitle in Portuguese: no text \"title\""});
}

// One canvas unit a screen pixel: the reference screen.
class MultilingualOffScreenTest : public MultilingualLayoutCheckTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(750, 1624);
    MultilingualLayoutCheckTest::SetUp();
  }
  void TearDown() override {
    MultilingualLayoutCheckTest::TearDown();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  }
  // The languages the problems name, in their order.
  static std::vector<std::string> Languages(const std::vector<std::string>& problems) {
    std::vector<std::string> named;
    for (const std::string& line : problems) {
      for (const char* language : {"English", "Chinese", "Portuguese"}) {
        if (line.find(std::string(" in ") + language + ",") != std::string::npos) named.push_back(language);
      }
    }
    return named;
  }
};

TEST_F(MultilingualOffScreenTest, ATextPastTheScreensSideIsNamedWhereverItsBoxPutsIt) {
  using Align = engine::ui::HorizontalAlign;
  struct Case {
    const char* what;
    engine::Vec2 anchor;
    engine::Vec2 size;
    Align align;
    float scale;
    const char* textId;
    std::vector<std::string> named;
  };
  const std::vector<std::string> all{"English", "Chinese", "Portuguese"};
  const Case cases[] = {
      {"in the middle", {0.5f, 0.5f}, {400, 80}, Align::Center, 1.0f, "title", {}},
      {"centred on the right edge", {1.0f, 0.5f}, {400, 80}, Align::Center, 1.0f, "title", all},
      {"on the right edge, starting at the box's left", {1.0f, 0.5f}, {400, 80}, Align::Left, 1.0f, "title", {}},
      {"ending at the box's right, past the edge", {1.0f, 0.5f}, {400, 80}, Align::Right, 1.0f, "title", all},
      {"a long line at its own size", {0.5f, 0.5f}, {700, 80}, Align::Center, 1.0f, "body", {}},
      // The Portuguese word and the wrapped Chinese lines grow past the sides; English stays.
      {"a long line sprung to 1.6 times its size",
       {0.5f, 0.5f},
       {700, 80},
       Align::Center,
       1.6f,
       "body",
       {"Chinese", "Portuguese"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ui::Label& label = NewLabel(c.what, c.size, 36);
    engine::ui::RectTransform::Of(label.gameObject()).Place(c.anchor, {}, c.size);
    label.gameObject().transform().SetLocalScale(c.scale);
    label.SetAlignment(c.align);
    const std::vector<MultilingualBoundLabel> bound{{&label, c.textId, "WinDialogTitle"}};
    const std::vector<std::string> problems = MultilingualLayoutCheck::OffScreen(bound, Texts());
    EXPECT_EQ(Languages(problems), c.named) << testing::PrintToString(problems);
    EXPECT_EQ(label.text(), "own text");
  }
}

TEST_F(MultilingualOffScreenTest, TheLineSaysWhereTheTextRuns) {
  engine::ui::Label& label = NewLabel("Title", {400, 80}, 36);
  engine::ui::RectTransform::Of(label.gameObject()).Place({1.0f, 0.5f}, {}, {400, 80});
  LanguageConfig::Tables texts = Texts();
  texts.erase(SystemLanguage::Chinese);
  const std::vector<MultilingualBoundLabel> bound{{&label, "title", "WinDialogTitle"}};
  const std::vector<std::string> problems = MultilingualLayoutCheck::OffScreen(bound, texts);
  ASSERT_EQ(problems.size(), 3u) << testing::PrintToString(problems);
  const std::string head = "WinDialogTitle (Title) in English, text \"title\": ";
  ASSERT_EQ(problems[0].rfind(head, 0), 0u) << problems[0];
  // The short word sits centred on the right edge: it runs from inside the screen to beyond it.
  int from = 0, to = 0, screen = 0;
  ASSERT_EQ(
      std::sscanf(problems[0].c_str() + head.size(), "runs from x %d to %d on a screen %d wide", &from, &to, &screen),
      3)
      << problems[0];
  EXPECT_EQ(screen, 750);
  EXPECT_LT(from, 750);
  EXPECT_GT(to, 750);
  EXPECT_NEAR((from + to) / 2, 750, 2);
  EXPECT_EQ(problems[1], "WinDialogTitle in Chinese: no text \"title\"");
}

}  // namespace
