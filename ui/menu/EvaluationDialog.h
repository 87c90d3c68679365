#pragma once
// The star-rating dialog: a row of star buttons and a submit button that shows once a star
// has been tapped. Submitting reports "Review_<n>_Stars" to analytics; five stars also open
// the game's page in the store. The game offers it once, in the start menu, the first time
// the menu opens after level 10 has been won (ShouldOffer / MarkOffered): by then the player
// knows the game, and the menu is a calm moment away from play.
#include <string>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "ui/game/Dialog.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui

class EvaluationDialog : public engine::Cloneable<EvaluationDialog, Dialog> {
 public:
  // Offered after the win of this level.
  static constexpr int kOfferAfterLevel = 10;
  // Saved once the dialog has been offered (bool).
  static constexpr const char* kOfferedKey = "GameDataManager.EvaluationDialogOffered";

  // In order from the first star.
  std::vector<engine::ui::Image*> RateStarts;
  engine::Color DefaultRateStartColor;
  engine::Color LightRateStartColor;
  engine::GameObject* SubmitButton = nullptr;
  // The store id on the other mobile platform; unused on this one.
  std::string iOSAppID;
  int GiveStarsCount = 0;

  EvaluationDialog() = default;
  EvaluationDialog(const EvaluationDialog& other);

  // Star `index`, counted from 0, was tapped.
  void OnClickStar(int index);
  void Submit();

  // Level kOfferAfterLevel has been won and the dialog was never offered.
  static bool ShouldOffer();
  static void MarkOffered();

  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&EvaluationDialog::RateStarts, &EvaluationDialog::SubmitButton);
};
