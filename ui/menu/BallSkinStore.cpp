/*
 * Fills the skin list from the skin table and handles choosing and buying. Ownership, the worn
 * skin and the coins live in GameDataManager, and the entries are only a view of them, so a
 * purchase saves first and then rebuilds the list. A tap arrives through OnItemClick, which shows
 * a toast, wears the skin, opens the confirmation dialog or reports too few coins.
 * TheSkinWaitForBuy carries the choice from that tap to the dialog's yes button.
 */
#include "ui/menu/BallSkinStore.h"

#include <string>

#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSkinManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "ui/game/Dialog.h"
#include "ui/game/ToastCanvas.h"
#include "ui/menu/BallSkinsListItem.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

namespace {

// Has to equal the start scene's name exactly, or OnShow would switch the coin balance on there.
constexpr const char* kStartSceneName = "Start";
constexpr float kToastSeconds = 2.0f;

const std::string& Text(std::string_view id) { return GameLanguagesManager::Instance().GetTextByTextID(id); }

void Analytics(const std::string& name) { EventManager::instance().notify(Events::Analytics::CommonEvent, name); }

}  // namespace

BallSkinStore::BallSkinStore(const BallSkinStore& other)
    : engine::Cloneable<BallSkinStore, MessageSystemBehaviour>(other) {
  // Items stays empty on purpose: RebuildList destroys whatever it holds, so a copied list would
  // make the new store destroy the other store's entries.
  engine::CopyReferences(*this, other);
}

void BallSkinStore::Awake() {
  RegisterEvent(Events::Game::RefreshCoins, EventHandler::Of<&BallSkinStore::RefreshCoins>(this));
}

void BallSkinStore::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void BallSkinStore::RefreshCoins() {
  if (TextInCoinLableRef != nullptr) {
    TextInCoinLableRef->SetText(std::to_string(GameDataManager::Instance().GetIntValue(Key::Coins)));
  }
}

void BallSkinStore::OnShow() {
  const bool inStartScene = engine::SceneManager::GetActiveSceneName() == kStartSceneName;
  // Switched before RebuildList, because RefreshWornNote reads this object's active flag to learn
  // whether there is room for the note.
  if (CoinLableRef != nullptr) CoinLableRef->SetActive(!inStartScene);
  if (!inStartScene) RefreshCoins();
  RebuildList();
}

void BallSkinStore::RebuildList() {
  for (BallSkinsListItem* item : Items) engine::Destroy(item->gameObject());
  Items.clear();
  MakeItems();
  RefreshWornNote();
}

void BallSkinStore::RefreshWornNote() const {
  if (WornNote == nullptr) return;
  const std::string worn = GameDataManager::Instance().GetStringValue(Key::CurrentBallSkin);
  const bool wearsListed = GameSkinManager::Instance().BallSkins.FindSkin(worn) != nullptr;
  const bool room = CoinLableRef == nullptr || !CoinLableRef->activeSelf();
  WornNote->SetText(Text("skin_worn_none"));
  WornNote->gameObject().SetActive(!wearsListed && room);
}

// A skin counts as owned when the number 1 is saved under the prefix plus its ID; with no record
// the default 0 means not owned. OnBuyBallStyleBtnClick writes the same key.
bool BallSkinStore::IsOwned(const BallSkin& skin) {
  return GameDataManager::Instance().GetIntValue(std::string(Key::UnlockBallSkinPre) + skin.ID, 0) == 1;
}

void BallSkinStore::MakeItems() {
  if (ItemTemplate == nullptr || ItemsContainer == nullptr) return;
  const std::string worn = GameDataManager::Instance().GetStringValue(Key::CurrentBallSkin);
  const std::vector<BallSkin>& skins = GameSkinManager::Instance().BallSkins.Skins();
  Items.reserve(skins.size());
  for (const BallSkin& skin : skins) {
    BallSkinsListItem& item = engine::Instantiate(*ItemTemplate, &ItemsContainer->transform());
    item.gameObject().SetActive(true);
    item.gameObject().SetName("Skin" + skin.ID);  // ".../Content/Skin7" for scripts
    item.transform().SetLocalScale({1.0f, 1.0f});
    item.BallSkinStoreRef = this;
    Items.push_back(&item);
    // Init has to come before the looks: ShowNotOwned reads the entry's Skin for its price and
    // level. An owned skin that is not worn gets no look call and keeps the template's.
    item.Init(skin);
    if (!IsOwned(skin)) {
      ShowNotOwned(item);
    } else if (skin.ID == worn) {
      item.SetSelectedLook();
    }
  }
}

// A free skin that a level gives is not for sale: its tag names the level, not a price of 0.
void BallSkinStore::ShowNotOwned(BallSkinsListItem& item) {
  const int level = WonAtLevel(item.Skin);
  if (level > 0) {
    item.SetWonElsewhereLook(level);
    return;
  }
  item.SetWaitForPurchaseLook();
  // Runs after SetWaitForPurchaseLook, which has just written the price as a number, and replaces
  // that "0" with the word for free.
  if (item.Skin.Price < 1 && item.CoinsText != nullptr) item.CoinsText->SetText(Text("free"));
}

// A skin with a price of 1 or more gives 0 without asking for a reward level, so it is treated as
// sold.
int BallSkinStore::WonAtLevel(const BallSkin& skin) {
  return skin.Price < 1 ? GameSkinManager::RewardLevelOfSkin(skin.ID) : 0;
}

void BallSkinStore::OnItemClick(BallSkinsListItem& item) {
  GameDataManager& data = GameDataManager::Instance();
  if (const int level = WonAtLevel(item.Skin); level > 0 && !IsOwned(item.Skin)) {
    // Bought for 0 coins it would skip the level's reward; say where it is won instead.
    std::string text = Text("skin_won_at_level");
    // Replaces the three characters of the first "{0}" with the level; a text without the
    // placeholder is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    if (ToastCanvas::Instance != nullptr) ToastCanvas::Instance->Show(text, kToastSeconds);
    return;
  }
  if (IsOwned(item.Skin)) {
    for (BallSkinsListItem* other : Items) {
      // Only owned entries are reset, since SetUnselectedLook hides the whole tag and would take
      // the price or level off the others.
      if (IsOwned(other->Skin)) other->SetUnselectedLook();
    }
    item.SetSelectedLook();
    data.SetStringValue(Key::CurrentBallSkin, item.Skin.ID);
    RefreshWornNote();
    EventManager::instance().notify(Events::Game::OnSelectSkin);
    return;
  }
  // An exact balance is enough: at a price of 100, 100 coins open the dialog and 99 send the
  // event. A free skin that no level gives passes even with 0 coins.
  if (data.GetIntValue(Key::Coins) >= item.Skin.Price) {
    TheSkinWaitForBuy = item.Skin;
    if (BuyBallStyleDialog != nullptr) BuyBallStyleDialog->setDialogVisiable(true);
    return;
  }
  EventManager::instance().notify(Events::Game::ShowNotEnoughCoinsDialog, item.Skin);
}

void BallSkinStore::OnBuyBallStyleBtnClick() {
  GameDataManager& data = GameDataManager::Instance();
  const int coins = data.GetIntValue(Key::Coins);
  // The balance is read and compared again at the moment of payment, so it cannot go below zero:
  // 120 coins at a price of 100 leave 20.
  if (coins < TheSkinWaitForBuy.Price) return;
  data.SetIntValue(Key::Coins, coins - TheSkinWaitForBuy.Price);
  data.SetIntValue(std::string(Key::UnlockBallSkinPre) + TheSkinWaitForBuy.ID, 1);
  data.SetStringValue(Key::CurrentBallSkin, TheSkinWaitForBuy.ID);
  EventManager& bus = EventManager::instance();
  bus.notify(Events::Game::OnSelectSkin);
  // Comes after the three saves, because the new entries take ownership and the worn skin from the
  // saved data.
  RebuildList();
  bus.notify(Events::Game::RefreshCoins);
  if (BuyBallStyleDialog != nullptr) BuyBallStyleDialog->setDialogVisiable(false);
  Analytics("UnlockSkin_" + TheSkinWaitForBuy.Name);
  Analytics("UnlockSkinInBallSkinStore");
}

void BallSkinStore::OnCancelBuyBallStyleBtnClick() {
  if (BuyBallStyleDialog != nullptr) BuyBallStyleDialog->setDialogVisiable(false);
}
