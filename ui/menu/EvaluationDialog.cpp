/*
 * Colours the star row after a tap, reports the rating on submit and keeps the saved flag that
 * limits the offer to one time. GiveStarsCount links the two steps: OnClickStar sets it and Submit
 * reads it. ShouldOffer only reads, so the caller has to call MarkOffered as well.
 */
#include "ui/menu/EvaluationDialog.h"

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"

namespace {
constexpr int kStoreStars = 5;
}  // namespace

EvaluationDialog::EvaluationDialog(const EvaluationDialog& other)
    : engine::Cloneable<EvaluationDialog, Dialog>(other),
      DefaultRateStartColor(other.DefaultRateStartColor),
      LightRateStartColor(other.LightRateStartColor),
      iOSAppID(other.iOSAppID),
      GiveStarsCount(other.GiveStarsCount) {
  engine::CopyReferences(*this, other);
}

void EvaluationDialog::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void EvaluationDialog::OnClickStar(int index) {
  GiveStarsCount = index + 1;
  // All stars are reset first, so that a lower second choice dims the extra ones. Index 2 gives a
  // count of 3 and lights stars 0 to 2.
  for (engine::ui::Image* star : RateStarts) {
    if (star != nullptr) star->SetColor(DefaultRateStartColor);
  }
  for (int i = 0; i <= index && i < static_cast<int>(RateStarts.size()); ++i) {
    if (RateStarts[static_cast<std::size_t>(i)] != nullptr)
      RateStarts[static_cast<std::size_t>(i)]->SetColor(LightRateStartColor);
  }
  if (SubmitButton != nullptr) SubmitButton->SetActive(true);
}

void EvaluationDialog::Submit() {
  EventManager::instance().notify(MessageSystemEvents::Analytics::CommonEvent,
                                  "Review_" + std::to_string(GiveStarsCount) + "_Stars");
  if (GiveStarsCount >= kStoreStars)
    engine::Application::OpenURL("market://details?id=" + engine::Application::Identifier());
  setDialogVisiable(false);
}

bool EvaluationDialog::ShouldOffer() {
  const auto& data = GameDataManager::Instance();
  // NextLevel is the level still to be won: 10 is not enough, and 11 means level 10 is done.
  return data.GetIntValue(GameDataManager::DataKey::NextLevel) > kOfferAfterLevel &&
         !data.GetBoolValue(kOfferedKey, false);
}

void EvaluationDialog::MarkOffered() { GameDataManager::Instance().SetBoolValue(kOfferedKey, true); }
