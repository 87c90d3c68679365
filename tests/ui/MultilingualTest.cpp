// What every binding shares: the language it reads, the texts it looks up, a copy wired to
// its own labels; and the one object the game-scene binding moves by language.
#include <gtest/gtest.h>

#include <string>

#include "MultilingualFixture.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "ui/game/MultilingualForGameScene.h"
#include "ui/menu/MultilingualForStartScene.h"

namespace {

using engine::SystemLanguage;

class MultilingualTest : public MultilingualFixture {};

TEST_F(MultilingualTest, InitTakesTheLanguageTheKeyNamesNow) {
  struct Case {
    const char* stored;
    SystemLanguage expected;
  };
  // Names without a text table of their own give the default language.
  const Case cases[] = {{"Chinese", SystemLanguage::Chinese},       {"English", SystemLanguage::English},
                        {"Portuguese", SystemLanguage::Portuguese}, {"ChineseTraditional", SystemLanguage::Portuguese},
                        {"Klingon", SystemLanguage::Portuguese},    {"", SystemLanguage::Portuguese}};
  MultilingualForStartScene binding;
  for (const Case& c : cases) {
    StoreLanguage(c.stored);
    binding.Init();
    EXPECT_EQ(binding.CurrentLanguage, c.expected) << c.stored;
  }
}

TEST_F(MultilingualTest, TextsComeFromTheBindingsOwnLanguage) {
  // The manager was made while the key said English; a binding follows the key it last read.
  ASSERT_EQ(GameLanguagesManager::Instance().CurrentLanguage, SystemLanguage::English);
  MultilingualForStartScene binding;
  for (const char* name : {"Chinese", "Portuguese", "English"}) {
    StoreLanguage(name);
    binding.Init();
    EXPECT_EQ(binding.GetTextByTextID("rate"), std::string(name) + ":rate");
  }
  // An id the table lacks shows as itself.
  EXPECT_EQ(binding.GetTextByTextID("no_such_text"), "no_such_text");
}

TEST_F(MultilingualTest, TheDifferentSizeBallTutorialNodeMovesByLanguage) {
  struct Case {
    const char* language;
    engine::Vec2 position;
  };
  const engine::Vec2 editor{1.5f, 2.0f};
  const Case cases[] = {{"Chinese", {-0.47f, 0.21f}}, {"English", {0.69f, 0.21f}}, {"Portuguese", editor}};
  for (const Case& c : cases) {
    MultilingualForGameScene binding;
    engine::GameObject& node = engine::GameObject::Create("NodeInTutorialDifSizeBall");
    node.transform().SetLocalPosition(editor);
    binding.NodeInTutorialDifSizeBall = &node;
    StoreLanguage(c.language);
    binding.Init();
    binding.UpdateGameLanguage();
    EXPECT_FLOAT_EQ(node.transform().localPosition().x, c.position.x) << c.language;
    EXPECT_FLOAT_EQ(node.transform().localPosition().y, c.position.y) << c.language;
  }
}

TEST_F(MultilingualTest, ACopyShowsItsTextsOnItsOwnLabels) {
  engine::GameObject* original = nullptr;
  engine::ui::Label* originalLabel = nullptr;
  {
    engine::BuildScope scope;
    original = &engine::GameObject::CreateTemplate("StartTexts");
    auto& binding = original->AddComponent<MultilingualForStartScene>();
    originalLabel = &engine::GameObject::Create("Rate", &original->transform()).AddComponent<engine::ui::Label>();
    binding.ButtonRate = originalLabel;
  }
  engine::GameObject& copy = engine::Instantiate(*original);
  loop->Frame();
  auto* copied = copy.GetComponent<MultilingualForStartScene>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->ButtonRate, originalLabel);
  EXPECT_EQ(&copied->ButtonRate->gameObject(), copy.FindChild("Rate"));
  EXPECT_EQ(copied->ButtonRate->text(), "English:rate");
  EXPECT_EQ(originalLabel->text(), "");
}

}  // namespace
