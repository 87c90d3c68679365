// The overflow check on a small canvas: a box that holds every language passes, one that is
// too narrow for a word or too short for the wrapped lines is named with its field and
// language, and the labels keep their own texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MultilingualFixture.h"
#include "engine/render/FontLibrary.h"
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
    tables[SystemLanguage::Chinese] = {{"title", "暂停"}, {"body", "点击屏幕抛出绳索，再次点击松开，在合适的时机松开可以获得完美加速"}};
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

}  // namespace
