#pragma once
// The base of the language bindings: one per scene (boot, start, game) and one for the
// cross-scene canvas. A binding has one field per fixed label of its scene, wired by the
// scene builder, and fills each from its text id when it starts and again on
// "Common.UpdateGameLanguage", in the language the saved key names at that moment.
//
// A derived binding lists its fields in a MultilingualField table (static constexpr
// Fields) and implements UpdateGameLanguage with Apply(*this, Fields).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "data/GlobalConfig.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/system/SystemLanguage.h"
#include "ui/menu/MultilingualField.h"

class Multilingual : public MessageSystemBehaviour {
 public:
  engine::SystemLanguage CurrentLanguage = GlobalConfig::DefaultLanguage;

  // Registers the "Common.UpdateGameLanguage" handler; bindings that override Awake call it.
  void Awake() override;
  // Init, then UpdateGameLanguage.
  void Start() override;

  // The language named by "GameDataManager.Language" becomes CurrentLanguage.
  void Init();
  // The text of `id` in CurrentLanguage's table (the id itself when the table lacks it).
  const std::string& GetTextByTextID(std::string_view id) const;
  // Sets every label of the binding; the base has none.
  virtual void UpdateGameLanguage() {}

  // Bus handler of "Common.UpdateGameLanguage".
  void OnUpdateGameLanguage();

  // Single fields the last UpdateGameLanguage found unwired (each is also logged as an error).
  const std::vector<std::string>& UnwiredFields() const { return unwired_; }

 protected:
  Multilingual() = default;
  Multilingual(const Multilingual& other) : MessageSystemBehaviour(other), CurrentLanguage(other.CurrentLanguage) {}

  // Assigns the fields' texts in table order. Call from UpdateGameLanguage; a binding that
  // places something between its rows applies its table in pieces and calls BeginUpdate
  // once before the first.
  template <class Owner>
  void Apply(Owner& self, std::span<const MultilingualField<Owner>> fields);
  void BeginUpdate() { unwired_.clear(); }

  template <class Owner>
  static void RemapFields(Owner& self, std::span<const MultilingualField<Owner>> fields, const engine::CloneMap& map);
  template <class Owner>
  static std::vector<MultilingualBoundLabel> LabelsOf(const Owner& self,
                                                      std::span<const MultilingualField<Owner>> fields);

  // An unwired single field: logged as an error naming the binding, the field and what is lost.
  void ReportUnwired(std::string_view binding, std::string_view field, std::string_view what);

 private:
  void SetLabel(engine::ui::Label* label, std::string_view binding, std::string_view field, std::string_view textId);
  void SetLabels(const std::vector<engine::ui::Label*>& labels, std::string_view textId);
  void SetText3D(engine::TextMesh* text, std::string_view binding, std::string_view field, std::string_view textId);

  std::vector<std::string> unwired_;
};

template <class Owner>
void Multilingual::Apply(Owner& self, std::span<const MultilingualField<Owner>> fields) {
  for (const MultilingualField<Owner>& field : fields) {
    if (const auto* label = std::get_if<typename MultilingualField<Owner>::Label>(&field.member)) {
      SetLabel(self.*(*label), Owner::kName, field.name, field.textId);
    } else if (const auto* labels = std::get_if<typename MultilingualField<Owner>::Labels>(&field.member)) {
      SetLabels(self.*(*labels), field.textId);
    } else if (const auto* text = std::get_if<typename MultilingualField<Owner>::Text3D>(&field.member)) {
      SetText3D(self.*(*text), Owner::kName, field.name, field.textId);
    }
  }
}

template <class Owner>
void Multilingual::RemapFields(Owner& self, std::span<const MultilingualField<Owner>> fields,
                               const engine::CloneMap& map) {
  for (const MultilingualField<Owner>& field : fields) {
    std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), typename MultilingualField<Owner>::Labels>) {
            map.RemapAll(self.*member);
          } else {
            map.Remap(self.*member);
          }
        },
        field.member);
  }
}

template <class Owner>
std::vector<MultilingualBoundLabel> Multilingual::LabelsOf(const Owner& self,
                                                           std::span<const MultilingualField<Owner>> fields) {
  std::vector<MultilingualBoundLabel> bound;
  for (const MultilingualField<Owner>& field : fields) {
    if (const auto* label = std::get_if<typename MultilingualField<Owner>::Label>(&field.member)) {
      if (self.*(*label) != nullptr) bound.push_back({self.*(*label), field.textId, field.name});
    } else if (const auto* labels = std::get_if<typename MultilingualField<Owner>::Labels>(&field.member)) {
      for (engine::ui::Label* entry : self.*(*labels)) {
        if (entry != nullptr) bound.push_back({entry, field.textId, field.name});
      }
    }
  }
  return bound;
}
