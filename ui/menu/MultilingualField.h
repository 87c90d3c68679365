#pragma once
// One bound field of a language binding: its name (for the message when the scene left it
// unwired), the member it lives in and the text id it shows. A binding lists its fields in
// one table, in the order the texts are assigned; the same table remaps the fields of a copy
// and hands the bound labels to the layout check.
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class TextMesh;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

template <class Owner>
struct MultilingualField {
  // One interface label; must be wired.
  using Label = engine::ui::Label* Owner::*;
  // Labels that all show the same text; unwired entries are skipped.
  using Labels = std::vector<engine::ui::Label*> Owner::*;
  // One text placed in the game world; must be wired.
  using Text3D = engine::TextMesh* Owner::*;

  std::string_view name;
  std::variant<Label, Labels, Text3D> member;
  std::string_view textId;
};

// A wired label and the text it is bound to (the layout check lays each one out in every
// language).
struct MultilingualBoundLabel {
  engine::ui::Label* label = nullptr;
  std::string_view textId;
  std::string_view field;
};
