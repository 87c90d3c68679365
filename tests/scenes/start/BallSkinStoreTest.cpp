// The ball skin store: every skin in table order with the look its ownership gives it,
// choosing an owned skin, buying one with confirmation (also at exactly the balance), too few
// coins opening the not-enough-coins dialog, and the store's own coin label, which only the
// game scene shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "data/BallSkin.h"
#include "engine/ui/Image.h"
#include "scenes/start/GlobalCanvasFixture.h"
#include "ui/menu/BallSkinsListItem.h"

namespace assemblytest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using Events = MessageSystemEvents;

// Drives the ball skin store through the real canvas: ownership, worn skin and coins are written
// straight into the game data, the store is opened by a click, and entries are tapped by object
// path. What follows is read back from three places: the data, the recorded publications and the
// entries' visible parts, which LookOf reduces to one Look. Data that decides an entry's first
// look is set before Open. Events are counted only after clearing the record, since opening the
// store comes after the clearing done in Build.
enum class Look { Priced, Selected, Plain, WonElsewhere };

class BallSkinStoreTest : public GlobalCanvasScene {
 protected:
  static const std::vector<BallSkin>& Skins() { return GameSkinManager::Instance().BallSkins.Skins(); }
  // The first skin of the table that costs coins.
  static const BallSkin& PricedSkin() {
    // Table order decides, so the result is the first match. With no priced skin the front one
    // comes back without a failure; a test that depends on the price has to assert it.
    for (const BallSkin& skin : Skins()) {
      if (skin.Price > 0) return skin;
    }
    return Skins().front();
  }
  // Sets the unlock flag alone: no coins are spent and no event is published, unlike a purchase in
  // the store.
  static void Own(const BallSkin& skin) { Data().SetIntValue(std::string(Key::UnlockBallSkinPre) + skin.ID, 1); }

  // Builds a new canvas, clicks the store button and waits out the show animation, so entries can
  // be tapped as soon as it returns. The store belongs to that canvas.
  BallSkinStore& Open(const char* scene = "Start") {
    GlobalCanvas& canvas = Build(scene);
    Click("GlobalCanvas/Safe/BallSkinStoreButton");
    Settle();
    EXPECT_TRUE(Shown(canvas.BallSkinStoreDialog));
    return *canvas.BallSkinStoreRef;
  }
  static std::string ItemPath(const BallSkin& skin) {
    return "GlobalCanvas/BallSkinStoreDialog/Panel/List/Content/Skin" + skin.ID;
  }
  static BallSkinsListItem& Item(const BallSkinStore& store, const BallSkin& skin) {
    // Searches by ID, not position, so a wrong order can't hand a test the wrong entry. A missing
    // skin records a failure and yields the front entry only to return a valid reference, which
    // needs a non-empty list.
    for (BallSkinsListItem* item : store.Items) {
      if (item->Skin.ID == skin.ID) return *item;
    }
    ADD_FAILURE() << "no entry for skin " << skin.ID;
    return *store.Items.front();
  }
  static Look LookOf(const BallSkinsListItem& item) {
    // The order of the checks matters: a hidden label object means Plain whatever its children
    // hold, and Priced needs the price on and the text off. Any other text than the "selected" one
    // counts as WonElsewhere.
    if (!item.Lable->activeSelf()) return Look::Plain;
    if (item.PriceObj->activeSelf() && !item.LableText->gameObject().activeSelf()) return Look::Priced;
    return Text(item.LableText) == Lang("selected") ? Look::Selected : Look::WonElsewhere;
  }
  // A free skin that a level gives, and that level.
  static const BallSkin& LevelRewardSkin(int& level) {
    for (const BallSkin& skin : Skins()) {
      // The out parameter is overwritten for each skin tried, so on a match it holds the level of
      // the skin returned. After a failure it is just the last skin's value.
      level = GameSkinManager::RewardLevelOfSkin(skin.ID);
      if (skin.Price < 1 && level > 0) return skin;
    }
    ADD_FAILURE() << "no free level reward in the skin table";
    return Skins().front();
  }
  static std::vector<std::string> Ids(const BallSkinStore& store) {
    std::vector<std::string> ids;
    for (const BallSkinsListItem* item : store.Items) ids.push_back(item->Skin.ID);
    return ids;
  }
  static std::vector<std::string> TableIds() {
    std::vector<std::string> ids;
    for (const BallSkin& skin : Skins()) ids.push_back(skin.ID);
    return ids;
  }
  // The entries under the list's content, in the order the grid lays them out.
  static std::vector<std::string> LaidOutIds(const BallSkinStore& store) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < store.ItemsContainer->childCount(); ++i) {
      const engine::GameObject& child = store.ItemsContainer->GetChild(i);
      // Children already destroyed but still listed are passed over, so entries from an earlier
      // fill don't count as laid out.
      if (child.isDestroyed()) continue;
      if (const auto* item = child.GetComponent<BallSkinsListItem>()) ids.push_back(item->Skin.ID);
    }
    return ids;
  }
};

TEST_F(BallSkinStoreTest, ListsEverySkinInTableOrder) {
  // With an empty table the list comparisons below would pass without proving anything.
  ASSERT_GT(Skins().size(), 3u);
  BallSkinStore& store = Open();
  EXPECT_EQ(Ids(store), TableIds());
  EXPECT_EQ(LaidOutIds(store), TableIds());
  // Opened again: made anew, not appended.
  Click("GlobalCanvas/BallSkinStoreDialog/Panel/CloseButton");
  Settle();
  Click("GlobalCanvas/Safe/BallSkinStoreButton");
  EXPECT_EQ(Ids(store), TableIds());
  EXPECT_EQ(LaidOutIds(store), TableIds());
}

// A free skin that a level gives shows that level, not a price of 0 (which a tap would buy).
TEST_F(BallSkinStoreTest, EachEntryLooksAsItsOwnershipSays) {
  int level = 0;
  const BallSkin& reward = LevelRewardSkin(level);
  const BallSkin& forSale = PricedSkin();
  std::vector<const BallSkin*> others;
  for (const BallSkin& skin : Skins()) {
    // Reward and priced skins are kept out so that owning the two picked here can't change the
    // looks expected of those. The pointers refer into the skin table itself.
    if (skin.ID != reward.ID && skin.ID != forSale.ID) others.push_back(&skin);
  }
  ASSERT_GE(others.size(), 2u);
  const BallSkin& worn = *others[0];
  const BallSkin& owned = *others[1];
  Own(worn);
  Own(owned);
  Data().SetStringValue(Key::CurrentBallSkin, worn.ID);
  BallSkinStore& store = Open();
  struct Row {
    const BallSkin* skin;
    Look look;
  };
  for (const Row& row : {Row{&worn, Look::Selected}, Row{&owned, Look::Plain}, Row{&forSale, Look::Priced},
                         Row{&reward, Look::WonElsewhere}}) {
    BallSkinsListItem& item = Item(store, *row.skin);
    EXPECT_EQ(LookOf(item), row.look) << "skin " << row.skin->ID;
    EXPECT_TRUE(static_cast<bool>(item.SkinImg->sprite())) << "skin " << row.skin->ID << " has its picture";
  }
  EXPECT_EQ(Text(Item(store, worn).LableText), Lang("selected"));
  EXPECT_EQ(Text(Item(store, forSale).CoinsText), std::to_string(forSale.Price));
  EXPECT_EQ(Text(Item(store, reward).LableText), Lang("level") + " " + std::to_string(level));
}

TEST_F(BallSkinStoreTest, TappingAFreeLevelRewardNotWonYetNeitherBuysNorWearsIt) {
  int level = 0;
  const BallSkin& reward = LevelRewardSkin(level);
  Data().SetIntValue(Key::Coins, 1000);
  BallSkinStore& store = Open();
  Click(ItemPath(reward));
  Settle();
  // The unlock flag and the worn skin are the telling checks: buying at a price of 0 would leave
  // the 1000 coins untouched too.
  EXPECT_NE(Data().GetIntValue(std::string(Key::UnlockBallSkinPre) + reward.ID, 0), 1);
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), "");
  EXPECT_FALSE(Shown(&store.BuyBallStyleDialog->gameObject())) << "nothing to confirm for a skin a level gives";
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 1000);
}

TEST_F(BallSkinStoreTest, WithNoSkinWornNoEntryShowsSelected) {
  // Owning everything rules out prices and level texts, so an entry that isn't Plain here can only
  // be wrongly marked.
  for (const BallSkin& skin : Skins()) Own(skin);
  BallSkinStore& store = Open();
  for (const BallSkinsListItem* item : store.Items) EXPECT_EQ(LookOf(*item), Look::Plain) << item->Skin.ID;
}

// With no skin of the list worn no entry says "selected"; the note says what the ball wears,
// and goes once an owned skin is put on.
TEST_F(BallSkinStoreTest, TheNoteSaysTheFirstBallIsWornUntilASkinIsPutOn) {
  Own(Skins()[0]);
  BallSkinStore& store = Open();
  ASSERT_NE(store.WornNote, nullptr);
  EXPECT_TRUE(store.WornNote->gameObject().activeInHierarchy());
  EXPECT_EQ(Text(store.WornNote), Lang("skin_worn_none"));
  Click(ItemPath(Skins()[0]));
  // Checks the note's own flag, not the hierarchy, so a closed dialog around it couldn't make this
  // pass.
  EXPECT_FALSE(store.WornNote->gameObject().activeSelf());
}

TEST_F(BallSkinStoreTest, TappingAnOwnedSkinWearsIt) {
  const BallSkin& first = Skins()[0];
  const BallSkin& second = Skins()[1];
  Own(first);
  Own(second);
  Data().SetStringValue(Key::CurrentBallSkin, first.ID);
  BallSkinStore& store = Open();
  published.clear();
  Click(ItemPath(second));
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), second.ID);
  EXPECT_EQ(Count(Events::Game::OnSelectSkin.str()), 1);
  EXPECT_EQ(LookOf(Item(store, second)), Look::Selected);
  EXPECT_EQ(LookOf(Item(store, first)), Look::Plain);
  // One priced skin besides the two tapped is enough, hence the break; it shows that the refresh
  // after choosing left other entries alone.
  for (const BallSkin& skin : Skins()) {
    if (skin.ID == first.ID || skin.ID == second.ID || skin.Price < 1) continue;
    EXPECT_EQ(LookOf(Item(store, skin)), Look::Priced) << "a skin for sale keeps its price";
    break;
  }
}

TEST_F(BallSkinStoreTest, ASkinPricedAtExactlyTheBalanceIsBoughtAfterTheConfirmation) {
  const BallSkin& skin = PricedSkin();
  ASSERT_GT(skin.Price, 0);
  Data().SetIntValue(Key::Coins, skin.Price);
  // Opened in the game scene because the store's own coin label, read below, is shown there.
  BallSkinStore& store = Open("Game");
  published.clear();
  Click(ItemPath(skin));
  Settle();
  ASSERT_TRUE(Shown(store.BuyBallStyleDialog));
  EXPECT_EQ(Data().GetIntValue(Key::Coins), skin.Price) << "nothing is paid before yes";
  Click("GlobalCanvas/BuyBallStyleDialog/Panel/YesButton");
  // The boundary case: with a price of 100 and 100 coins, the purchase goes through and leaves 0.
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 0);
  EXPECT_EQ(Data().GetIntValue(std::string(Key::UnlockBallSkinPre) + skin.ID), 1);
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), skin.ID);
  EXPECT_EQ(Count(Events::Game::OnSelectSkin.str()), 1);
  EXPECT_EQ(Count(Events::Game::RefreshCoins.str()), 1);
  // Compared as a whole list, so the order counts and an extra analytics event fails the test as
  // well.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"UnlockSkin_" + skin.Name, "UnlockSkinInBallSkinStore"}));
  EXPECT_EQ(Text(store.TextInCoinLableRef), "0");
  loop->RunFrames(1);
  EXPECT_EQ(Ids(store), TableIds()) << "rebuilt in table order";
  EXPECT_EQ(LaidOutIds(store), TableIds());
  EXPECT_EQ(LookOf(Item(store, skin)), Look::Selected);
  // The confirmation needs its hide animation to finish before it stops counting as shown.
  Settle();
  EXPECT_FALSE(Shown(store.BuyBallStyleDialog));
}

TEST_F(BallSkinStoreTest, TooFewCoinsOpenTheNotEnoughCoinsDialogNotTheConfirmation) {
  const BallSkin& skin = PricedSkin();
  // One coin short, the nearest balance that must be refused: 99 for a price of 100.
  Data().SetIntValue(Key::Coins, skin.Price - 1);
  BallSkinStore& store = Open();
  published.clear();
  Click(ItemPath(skin));
  Settle();
  // Fatal on purpose: with no such event the loop below would check nothing.
  ASSERT_EQ(Count(Events::Game::ShowNotEnoughCoinsDialog.str()), 1);
  for (const Published& p : published) {
    if (p.name != Events::Game::ShowNotEnoughCoinsDialog.str()) continue;
    // The cast needs the payload to be exactly a BallSkin; another type would throw and fail the
    // test.
    EXPECT_EQ(std::any_cast<BallSkin>(p.payload).ID, skin.ID);
  }
  EXPECT_TRUE(Shown(GlobalCanvas::Instance->NotEnoughCoinsDialogRef));
  EXPECT_FALSE(Shown(store.BuyBallStyleDialog));
  EXPECT_EQ(Data().GetIntValue(Key::Coins), skin.Price - 1);
}

TEST_F(BallSkinStoreTest, ConfirmingAfterTheBalanceFellBuysNothing) {
  const BallSkin& skin = PricedSkin();
  Data().SetIntValue(Key::Coins, skin.Price);
  BallSkinStore& store = Open();
  Click(ItemPath(skin));
  Settle();
  // Written to the data without any event, so the purchase is refused only if the balance is
  // looked at again on yes.
  Data().SetIntValue(Key::Coins, skin.Price - 1);  // spent elsewhere meanwhile
  Click("GlobalCanvas/BuyBallStyleDialog/Panel/YesButton");
  Settle();
  EXPECT_EQ(Data().GetIntValue(Key::Coins), skin.Price - 1);
  EXPECT_NE(Data().GetIntValue(std::string(Key::UnlockBallSkinPre) + skin.ID), 1);
  EXPECT_TRUE(Shown(store.BuyBallStyleDialog)) << "the dialog stays open";
  Click("GlobalCanvas/BuyBallStyleDialog/Panel/NoButton");
  Settle();
  EXPECT_FALSE(Shown(store.BuyBallStyleDialog));
}

struct CoinLabelCase {
  const char* scene;
  bool shown;
};

// Adds the scene parameter to the store fixture, keeping the helpers for the parameterized test.
class StoreCoinLabel : public BallSkinStoreTest, public ::testing::WithParamInterface<CoinLabelCase> {};

TEST_P(StoreCoinLabel, OnlyTheGameSceneShowsTheStoresOwnBalance) {
  Data().SetIntValue(Key::Coins, 4321);
  BallSkinStore& store = Open(GetParam().scene);
  EXPECT_EQ(Shown(store.CoinLableRef), GetParam().shown);
  // The text matters only where the label is visible, so the start scene checks just that it is
  // hidden.
  if (GetParam().shown) {
    EXPECT_EQ(Text(store.TextInCoinLableRef), "4321");
  }
}

// The last argument names each case after its scene; test names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Scenes, StoreCoinLabel,
                         ::testing::Values(CoinLabelCase{"Start", false}, CoinLabelCase{"Game", true}),
                         [](const auto& p) { return CaseName(p.param.scene); });

}  // namespace
}  // namespace assemblytest
