/*
 * Shows one skin and switches its tag between the looks the store asks for. The looks with a tag
 * set Lable, LableText and PriceObj explicitly, so they can follow one another in any order. Taps
 * are passed on to the store, which makes the decisions.
 */
#include "ui/menu/BallSkinsListItem.h"

#include <string>

#include "data/GameLanguagesManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/menu/BallSkinStore.h"

namespace {

// Both overloads skip a null part, so an entry laid out without some of its parts still works.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetActive(engine::ui::Label* label, bool active) {
  if (label != nullptr) label->gameObject().SetActive(active);
}

}  // namespace

void BallSkinsListItem::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void BallSkinsListItem::Init(const BallSkin& skin) {
  // Kept as a copy, because the looks and the store's click handling read it long after Init
  // returns.
  Skin = skin;
  if (SkinImg != nullptr) SkinImg->SetSprite(engine::Sprite::Load("Res/BallSkin/" + skin.Name));
}

void BallSkinsListItem::SetWaitForPurchaseLook() {
  SetActive(Lable, true);
  SetActive(LableText, false);
  SetActive(PriceObj, true);
  if (CoinsText != nullptr) CoinsText->SetText(std::to_string(Skin.Price));
}

void BallSkinsListItem::SetWonElsewhereLook(int level) {
  SetActive(Lable, true);
  SetActive(LableText, true);
  SetActive(PriceObj, false);
  if (LableText != nullptr) {
    LableText->SetText(GameLanguagesManager::Instance().GetTextByTextID("level") + " " + std::to_string(level));
  }
}

void BallSkinsListItem::SetSelectedLook() {
  SetActive(Lable, true);
  SetActive(LableText, true);
  SetActive(PriceObj, false);
  if (LableText != nullptr) LableText->SetText(GameLanguagesManager::Instance().GetTextByTextID("selected"));
}

// Hides Lable alone; the text and price keep their state until the next look sets them.
void BallSkinsListItem::SetUnselectedLook() { SetActive(Lable, false); }

void BallSkinsListItem::OnClick() {
  if (BallSkinStoreRef != nullptr) BallSkinStoreRef->OnItemClick(*this);
}
