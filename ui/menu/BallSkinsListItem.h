#pragma once
// One entry of the ball skin store: the skin's picture with a tag below it. The tag says
// "selected" on the worn skin, carries the price on a skin for sale, and names the level
// that gives a free skin not yet won; an owned skin that is not worn shows the picture
// alone. A tap goes to the store (BallSkinStore).
#include "data/BallSkin.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
class BallSkinStore;

class BallSkinsListItem : public engine::Cloneable<BallSkinsListItem> {
 public:
  BallSkinStore* BallSkinStoreRef = nullptr;
  engine::GameObject* Lable = nullptr;
  engine::ui::Label* LableText = nullptr;
  engine::ui::Image* SkinImg = nullptr;
  engine::GameObject* PriceObj = nullptr;
  engine::ui::Label* CoinsText = nullptr;

  BallSkin Skin;

  void RemapReferences(const engine::CloneMap& map) override;

  // The entry's skin and its picture, "Res/BallSkin/" + its name.
  void Init(const BallSkin& skin);
  // Not owned yet: the tag with the price.
  void SetWaitForPurchaseLook();
  // Free but not won yet: the tag names the level whose win gives it ("Level 8").
  void SetWonElsewhereLook(int level);
  // Worn: the tag with the text "selected".
  void SetSelectedLook();
  // Owned, not worn: no tag.
  void SetUnselectedLook();

  void OnClick();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&BallSkinsListItem::BallSkinStoreRef, &BallSkinsListItem::Lable, &BallSkinsListItem::LableText,
                         &BallSkinsListItem::SkinImg, &BallSkinsListItem::PriceObj, &BallSkinsListItem::CoinsText);
};
