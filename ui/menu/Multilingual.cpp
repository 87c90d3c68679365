/*
 * Keeps a binding's labels in the stored language. The scene start and the language message take
 * the same two steps: reread the stored language into CurrentLanguage, then call the virtual
 * UpdateGameLanguage, whose lookups depend on that value. The Apply template picks one of the
 * three setters here for each row of a derived table, and the single-field setters record a
 * missing label instead of stopping the pass.
 */
#include "ui/menu/Multilingual.h"

#include "core/EventHandler.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Label.h"

void Multilingual::Awake() {
  RegisterEvent(MessageSystemEvents::Common::UpdateGameLanguage,
                EventHandler::Of<&Multilingual::OnUpdateGameLanguage>(this));
}

void Multilingual::Start() {
  Init();
  UpdateGameLanguage();
}

void Multilingual::Init() { CurrentLanguage = GameLanguagesManager::StoredLanguage(); }

const std::string& Multilingual::GetTextByTextID(std::string_view id) const {
  return GameLanguagesManager::Instance().GetTextByTextID(CurrentLanguage, id);
}

void Multilingual::OnUpdateGameLanguage() {
  Init();
  UpdateGameLanguage();
}

void Multilingual::ReportUnwired(std::string_view binding, std::string_view field, std::string_view what) {
  // Names pile up until BeginUpdate clears them, so a field found unwired in two passes without
  // that call is listed twice.
  unwired_.emplace_back(field);
  Log::e(std::string(binding) + ": " + std::string(field) + " is not wired in the scene (" + std::string(what) + ")");
}

namespace {
std::string TextNotShown(std::string_view textId) { return "the text \"" + std::string(textId) + "\" is not shown"; }
}  // namespace

void Multilingual::SetLabel(engine::ui::Label* label, std::string_view binding, std::string_view field,
                            std::string_view textId) {
  if (label == nullptr) {
    ReportUnwired(binding, field, TextNotShown(textId));
    return;
  }
  label->SetText(GetTextByTextID(textId));
}

void Multilingual::SetLabels(const std::vector<engine::ui::Label*>& labels, std::string_view textId) {
  for (engine::ui::Label* label : labels) {
    // A null entry is passed over without a log line or an entry in UnwiredFields, unlike a null
    // single field.
    if (label != nullptr) label->SetText(GetTextByTextID(textId));
  }
}

void Multilingual::SetText3D(engine::TextMesh* text, std::string_view binding, std::string_view field,
                             std::string_view textId) {
  if (text == nullptr) {
    ReportUnwired(binding, field, TextNotShown(textId));
    return;
  }
  text->SetText(GetTextByTextID(textId));
}
