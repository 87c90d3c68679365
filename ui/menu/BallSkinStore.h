#pragma once
// The ball skin store, a dialog of the cross-scene canvas: every skin of the skin table in
// table order. An owned skin is chosen with one tap; a skin not owned yet is bought with
// coins after the confirmation dialog, or, with too few coins, opens the not-enough-coins
// dialog. A free skin that a level's win gives is not sold: its tag names the level and a
// tap says so. The list is made anew each time the store opens and after every purchase.
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "data/BallSkin.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui
class BallSkinsListItem;
class Dialog;

class BallSkinStore : public engine::Cloneable<BallSkinStore, MessageSystemBehaviour> {
 public:
  // The store's own coin balance; the start menu shows the balance itself, so it is hidden there.
  engine::GameObject* CoinLableRef = nullptr;
  engine::ui::Label* TextInCoinLableRef = nullptr;
  // "In use: your first ball", where the coin balance would stand, while no skin of the list
  // is worn: no entry says "selected" then, and the store still says what the ball wears.
  engine::ui::Label* WornNote = nullptr;
  Dialog* BuyBallStyleDialog = nullptr;
  // Inert; every entry is a copy of it.
  BallSkinsListItem* ItemTemplate = nullptr;
  engine::GameObject* ItemsContainer = nullptr;

  // The entries shown now, in table order.
  std::vector<BallSkinsListItem*> Items;
  // The skin the confirmation dialog is about.
  BallSkin TheSkinWaitForBuy;

  BallSkinStore() = default;
  // References come along; the entries and the pending purchase do not.
  BallSkinStore(const BallSkinStore& other);

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Called by the canvas each time the store opens.
  void OnShow();
  void OnItemClick(BallSkinsListItem& item);
  // The yes button of the confirmation dialog.
  void OnBuyBallStyleBtnClick();
  // The no button: the dialog closes, nothing is bought.
  void OnCancelBuyBallStyleBtnClick();

  // "Game.RefreshCoins".
  void RefreshCoins();

 private:
  void RebuildList();
  void RefreshWornNote() const;
  void MakeItems();
  static bool IsOwned(const BallSkin& skin);
  void ShowNotOwned(BallSkinsListItem& item);
  // The level that gives a free skin, or 0 for a skin that is sold.
  static int WonAtLevel(const BallSkin& skin);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(
      &BallSkinStore::CoinLableRef, &BallSkinStore::TextInCoinLableRef, &BallSkinStore::WornNote,
      &BallSkinStore::BuyBallStyleDialog, &BallSkinStore::ItemTemplate, &BallSkinStore::ItemsContainer);
};
