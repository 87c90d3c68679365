// Each binding against its table: every field gets the text of its id, in table order, again
// in the new language when "Common.UpdateGameLanguage" arrives; empty array slots are
// skipped and an unwired single field is reported by name.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "MultilingualExpectedTables.h"
#include "MultilingualFixture.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace {

using engine::SystemLanguage;
using multilingualtest::Expected;

template <class B>
class MultilingualBindingTest : public MultilingualFixture {
 protected:
  using Field = MultilingualField<B>;

  // One object of its own per label or 3D text; each array gets two labels around an empty
  // slot. Nothing is wired when `wire` is false.
  void Build(bool wire) {
    engine::BuildScope scope;
    root = &engine::GameObject::Create(std::string(B::kName));
    binding = &root->AddComponent<B>();
    if constexpr (std::is_same_v<B, MultilingualForGameScene>) {
      binding->NodeInTutorialDifSizeBall = &engine::GameObject::Create("TutorialNode", &root->transform());
    }
    if (!wire) return;
    for (const Field& field : Expected<B>::Fields()) {
      std::visit([&](auto member) { Wire(member, field); }, field.member);
    }
  }

  void Wire(typename Field::Label member, const Field& field) { binding->*member = NewLabel(field); }
  void Wire(typename Field::Labels member, const Field& field) {
    binding->*member = {NewLabel(field), nullptr, NewLabel(field)};
  }
  void Wire(typename Field::Text3D member, const Field& field) {
    auto& text =
        engine::GameObject::Create(std::string(field.name), &root->transform()).AddComponent<engine::TextMesh>();
    text.SetText("editor text");
    texts.emplace_back(&text, field.textId);
    binding->*member = &text;
  }

  engine::ui::Label* NewLabel(const Field& field) {
    auto& label =
        engine::GameObject::Create(std::string(field.name), &root->transform()).AddComponent<engine::ui::Label>();
    label.SetText("editor text");
    labels.emplace_back(&label, field.textId);
    return &label;
  }

  void ExpectEveryText(SystemLanguage language) {
    for (const auto& [label, id] : labels) EXPECT_EQ(label->text(), TextOf(language, id)) << label->gameObject().name();
    for (const auto& [text, id] : texts) EXPECT_EQ(text->text(), TextOf(language, id)) << text->gameObject().name();
  }

  engine::GameObject* root = nullptr;
  B* binding = nullptr;
  std::vector<std::pair<engine::ui::Label*, std::string_view>> labels;
  std::vector<std::pair<engine::TextMesh*, std::string_view>> texts;
};

using Bindings = ::testing::Types<MultilingualForMainScene, MultilingualForStartScene, MultilingualForGlobalCanvas,
                                  MultilingualForGameScene>;
TYPED_TEST_SUITE(MultilingualBindingTest, Bindings);

TYPED_TEST(MultilingualBindingTest, EveryFieldShowsItsTextAndFollowsALanguageChange) {
  this->Build(true);
  this->loop->Frame();  // the binding starts
  this->ExpectEveryText(SystemLanguage::English);
  EXPECT_TRUE(this->binding->UnwiredFields().empty());
  EXPECT_EQ(this->LoggedErrors(), "");

  // The key alone changes nothing: the binding reads it when told to.
  this->StoreLanguage("Chinese");
  this->loop->Frame();
  this->ExpectEveryText(SystemLanguage::English);
  EventManager::instance().notify(MessageSystemEvents::Common::UpdateGameLanguage);
  this->ExpectEveryText(SystemLanguage::Chinese);
  EXPECT_EQ(this->binding->CurrentLanguage, SystemLanguage::Chinese);
}

TYPED_TEST(MultilingualBindingTest, UnwiredSingleFieldsAreReportedByNameInTableOrder) {
  this->Build(false);
  this->loop->Frame();
  std::vector<std::string> singles;
  for (const auto& field : Expected<TypeParam>::Fields()) {
    if (!std::holds_alternative<typename MultilingualField<TypeParam>::Labels>(field.member))
      singles.emplace_back(field.name);
  }
  EXPECT_EQ(this->binding->UnwiredFields(), singles);
  const std::string errors = this->LoggedErrors();
  for (const std::string& name : singles) {
    EXPECT_NE(errors.find(std::string(TypeParam::kName) + ": " + name + " is not wired"), std::string::npos) << name;
  }
}

}  // namespace
