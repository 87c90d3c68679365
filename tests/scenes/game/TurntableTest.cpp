// The prize wheel as the game scene builds it, on the win panel, driven by clicks on its
// object paths: the three free spins (the "Apple" rule, 100 coins counted in steps of 2), the
// spins for a video from the fourth on, the coin dialog with its doubling, the delayed
// continue that a spin cancels, the skin and decoy segments, and the skin dialog's way on.
#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/BallSkinConfig.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSkinManager.h"
#include "engine/system/Random.h"
#include "engine/ui/Label.h"
#include "platform/HeartBeatStatus.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/PanelFixture.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameTurntable.h"
#include "ui/game/GameUIController.h"
#include "ui/game/Gyrodial.h"

namespace assemblytest {
namespace {

using engine::GameObject;
namespace eui = engine::ui;

// These paths are looked up at run time, so an object renamed or moved in the scene shows up as a
// failing click or check here and not as a build error.
constexpr const char* kSpin = "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SpinInInWinPanel";
constexpr const char* kSpinForVideo = "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SpinWithAdsInInWinPanel";
constexpr const char* kContinue = "Canvas/WinPanelForLevelsMode/GameTurntableContainer/ContinueInInWinPanel";
constexpr const char* kSimpleContinue =
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SimpleContinueInInWinPanel";
constexpr const char* kInvite = "Canvas/WinPanelForLevelsMode/GameTurntableContainer/TrySpinDes";
constexpr const char* kCoinsDialog = "Canvas/CoinsResultDialogForSkin";
constexpr const char* kClaim = "Canvas/CoinsResultDialogForSkin/ClaimButton";
constexpr const char* kDouble = "Canvas/CoinsResultDialogForSkin/ClaimWithAdsButton";
constexpr const char* kSkinDialog = "Canvas/SpinResultDialogForSkin";
constexpr const char* kWear = "Canvas/SpinResultDialogForSkin/ActiveButton";
// Kept as text because it is appended to the unlock key and to "Skin-", and compared with the
// stored current skin.
constexpr const char* kAppleId = "10";
// Not zero, so that a prize added to the balance can be told from one that replaces it: 50 + 100
// must give 150, not 100.
constexpr int kStartCoins = 50;

// Each test offers the wheel with a stored spin count, clicks a spin, waits for the stop and then
// follows the prize. A test that needs a certain coin prize first owns every skin and seeds
// `random`, both before OfferTheWheel, so that no other draw comes ahead of the prize draw.
class Turntable : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    UseLevels(20);
    // OwnEverySkin walks this table; over an empty one it would unlock nothing and the seeded
    // draws would no longer decide the prize.
    GameSkinManager::Instance().BallSkins = BallSkinConfig(BallSkinConfig::ResourcePath, 1);
    // With the flag down a click on a video offer sends no video request, and LastVideoFinish
    // would have nothing to give.
    HeartBeatStatus::Instance().IsRADValid = true;
    Data().SetIntValue(Key::Coins, kStartCoins);
  }
  void TearDown() override {
    // The flag lives in a singleton and would otherwise carry over into the next test.
    HeartBeatStatus::Instance().IsRADValid = false;
    GameSceneTest::TearDown();
  }

  // Each skin has its own flag under prefix plus id. The segment test writes false to the same key
  // to lock a skin again.
  static void Own(const std::string& id) { Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + id, true); }
  static void OwnEverySkin() {
    for (const BallSkin& skin : GameSkinManager::Instance().BallSkins.Skins()) Own(skin.ID);
  }

  // Level 4 won and its coins taken: the win panel shows the wheel.
  void OfferTheWheel(int spinTimes, int nextLevel = 5) {
    ChooseLevel(4);
    LoadGameScene();
    // Both numbers must be stored before InitGameTurntable, which works out the offer from them.
    // With 0 spins made, next level 3 promises the Apple and next level 5 does not, although the
    // level played here is 4 in both cases.
    Data().SetIntValue(Key::SpinTimes, spinTimes);
    Data().SetIntValue(Key::NextLevel, nextLevel);
    GameUIController& ui = Ui();
    // The controller gets a pointer to the fixture's generator, so a seed set on `random` steers
    // the wheel. Each call loads the scene anew and so has to hand it over again.
    ui.SpinRandom = &random;
    ui.SetUIPanelVisiable(ui.WinPanelForLevelsMode, true);
    // The claim is not clicked here, so the state it leaves behind, with the reward coins gone, is
    // made by hand.
    if (ui.RewardCoinsContainer != nullptr) ui.RewardCoinsContainer->SetActive(false);
    // From here on Count and Analytics see only what the wheel publishes, not what loading the
    // scene did.
    published.clear();
    ui.InitGameTurntable();
    // This frame is part of the waits measured later: 1 + 80 frames make 81, which is 1.35 s at 60
    // frames a second.
    loop->RunFrames(1);
  }
  // Frames until the wheel stands again (it takes about four seconds).
  void WaitForTheWheel() {
    Gyrodial::Gyrodial& wheel = *Ui().GameTurntableRef->TurntableRef;
    // The cap of 600 frames, ten seconds, turns a wheel that keeps rotating into a failure instead
    // of a hanging test. The loop ends at once if nothing rotates, so the spin must have been
    // started before the call.
    for (int i = 0; i < 600 && wheel.CurrentRotateStatus == Gyrodial::RotateStatus::Rotating; ++i) loop->Frame();
    ASSERT_EQ(wheel.CurrentRotateStatus, Gyrodial::RotateStatus::StandBy) << "the wheel never stopped";
  }
  // Runs frames and collects every text the panel's coin label shows meanwhile.
  std::vector<std::string> CountUp(int frames) {
    std::vector<std::string> shown;
    eui::Label* label = Ui().CoinsTextInWinPanelCoinLable;
    for (int i = 0; i < frames; ++i) {
      loop->Frame();
      // Repeats are dropped, so a label at rest adds nothing and back() is its last text. The
      // first entry is read after one frame: counting from 50 in steps of 2, shown[0] is "52" and
      // shown[1] is "54".
      if (label != nullptr && (shown.empty() || shown.back() != label->text())) shown.push_back(label->text());
    }
    return shown;
  }
  int Count(const EventName& name) const {
    int n = 0;
    for (const Published& p : published) n += p.name == name.str() ? 1 : 0;
    return n;
  }
  bool Analytics(const std::string& event) const {
    for (const Published& p : published) {
      // The name is compared first because std::any_cast throws on a payload of another type, and
      // other events carry other payloads.
      if (p.name == MessageSystemEvents::Analytics::CommonEvent.str() && std::any_cast<std::string>(p.payload) == event)
        return true;
    }
    return false;
  }
  // The reference points into the wheel of the loaded scene. Copy the id if it has to outlast the
  // next OfferTheWheel.
  const std::string& SegmentId(int index) const {
    return Ui().GameTurntableRef->TurntableRef->TurntableItemConfigs[static_cast<std::size_t>(index)].Id;
  }
  // The title comes from the visible part and the id from the config list, two lists joined only
  // by the index, so checking both shows that they agree.
  std::string SegmentTitle(int index) const {
    return Ui().GameTurntableRef->GameTurntableParts[static_cast<std::size_t>(index)].PartTitle->text();
  }
  // A seed whose first draw lands in (low, high]: the prize draw is the wheel's first draw
  // when every skin is owned.
  static std::uint32_t SeedDrawing(float low, float high) {
    // Each seed is tried on a throwaway generator, which leaves `random` untouched, and counting
    // up from 1 finds the same seed on each run. The range must be one that draws can reach, or
    // the search does not end. In the tests below (0, 0.6] wins 100 coins, (0.6, 0.8] wins 200 and
    // (0.8, 0.9] wins 400.
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      const float r = probe.Value();
      if (r > low && r <= high) return seed;
    }
  }

  // The fixed seed keeps tests that do not choose their own draw the same from run to run.
  engine::Random random{7};
};

// ---- the three free spins -----------------------------------------------------------------------

struct FreeSpinCase {
  const char* name;
  // Spins made before this one: 0 stands for the first spin.
  int spinTimes;
  // The level after the one just won, so 3 means that level 2 was won.
  int nextLevel;
  bool appleOwned;
  // False means that the 100 coins are expected instead.
  bool wantsApple;
};

class FreeSpin : public Turntable, public ::testing::WithParamInterface<FreeSpinCase> {};

// One path serves both outcomes: the offer and the click are checked alike, then the Apple branch
// follows the skin dialog and returns, while the rest follows the coins.
TEST_P(FreeSpin, WinsTheAppleWhenItIsDueAndOtherwiseAHundredCoinsCountedInStepsOfTwo) {
  const FreeSpinCase& c = GetParam();
  if (c.appleOwned) Own(kAppleId);
  OfferTheWheel(c.spinTimes, c.nextLevel);
  GameUIController& ui = Ui();
  EXPECT_TRUE(Shown(kSpin));
  EXPECT_TRUE(Shown(kContinue)) << "a free spin can be passed at once";
  EXPECT_FALSE(Shown(kSpinForVideo));
  EXPECT_TRUE(Shown(kInvite));
  // Spins left on this panel. A free offer has one, an offer for a video starts with 2 and stands
  // at 1 after its first spin.
  EXPECT_EQ(ui.SpinCounter, 1);
  // The skin is settled when the wheel is offered, before any click.
  EXPECT_EQ(ui.SpinSkinResult.has_value(), c.wantsApple);
  if (c.wantsApple) {
    EXPECT_EQ(SegmentId(0), std::string("Skin-") + kAppleId) << "the Apple takes segment 0";
  }

  Click(kSpin);
  for (const char* offer : {kSpin, kContinue, kSpinForVideo, kSimpleContinue, kInvite})
    EXPECT_FALSE(Shown(offer)) << offer;
  // The spin is counted when it starts; the wheel is still turning here.
  EXPECT_EQ(Data().GetIntValue(Key::SpinTimes), c.spinTimes + 1);
  WaitForTheWheel();
  const float stop = ui.GameTurntableRef->TurntableRef->RotationgZ;
  if (c.wantsApple) {
    EXPECT_EQ(ui.SpinResult, std::string("Skin-") + kAppleId);
    EXPECT_TRUE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + kAppleId));
    EXPECT_TRUE(Analytics("UnlockSkin_Apple"));
    // std::remainder removes whole turns and leaves a signed rest, so a stop at 359.5 degrees
    // counts as -0.5 and passes, however many turns the wheel made.
    EXPECT_NEAR(std::remainder(stop, 360.0f), 0.0f, 2.0f) << "stopped on segment 0";
    // Two steps of 20 frames enclose the half-second delay: nothing yet after 0.33 s, the dialog
    // up after 0.67 s.
    loop->RunFrames(20);
    EXPECT_FALSE(Shown(kSkinDialog)) << "half a second after the stop";
    loop->RunFrames(20);
    EXPECT_TRUE(Shown(kSkinDialog));
    EXPECT_FALSE(Shown(kContinue)) << "after a skin only the dialog leads on";
    EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins);
    return;
  }
  EXPECT_EQ(ui.SpinResult, "Coins-100");
  // The 100 coins lie 60 degrees on from segment 0; taking 60 away moves the target to 0.
  EXPECT_NEAR(std::remainder(stop - 60.0f, 360.0f), 0.0f, 2.0f) << "stopped on the 100 coins";
  EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins + 100) << "paid at once";
  // From 50 to 150 in steps of 2 takes 50 frames, and the end is reported one frame later, so 70
  // leaves room.
  const std::vector<std::string> shown = CountUp(70);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1], std::to_string(kStartCoins + 4)) << "the count-up goes in steps of 2";
  EXPECT_EQ(shown.back(), std::to_string(kStartCoins + 100));
  EXPECT_EQ(Count(MessageSystemEvents::Sound::OnMoneyReceive), 1);
  EXPECT_EQ(Count(MessageSystemEvents::Game::RefreshCoins), 1);
  EXPECT_TRUE(Shown(kContinue));
  EXPECT_FALSE(Shown(kCoinsDialog)) << "a free prize needs no dialog";
  EXPECT_FALSE(Shown(kSpinForVideo));
}

// The two "SecondSpin" rows differ only in who owns the Apple, which shows that ownership alone
// turns the prize into coins. The row names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(Rule, FreeSpin,
                         ::testing::Values(FreeSpinCase{"FirstSpinAfterLevelTwo", 0, 3, false, true},
                                           FreeSpinCase{"FirstSpinLater", 0, 5, false, false},
                                           FreeSpinCase{"SecondSpin", 1, 9, false, true},
                                           FreeSpinCase{"SecondSpinAppleOwned", 1, 9, true, false},
                                           FreeSpinCase{"ThirdSpin", 2, 9, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Turntable, TheSkinDialogPutsTheAppleOnAndGoesOn) {
  // One spin made and the Apple still locked: this is the sure Apple, so no seed is needed.
  OfferTheWheel(1);
  Click(kSpin);
  WaitForTheWheel();
  loop->RunFrames(40);
  ASSERT_TRUE(Shown(kSkinDialog));
  // Lets the dialog come in before its button is clicked.
  loop->RunFrames(20);
  Click(kWear);
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), kAppleId);
  loop->RunFrames(30);
  EXPECT_FALSE(Shown(kSkinDialog));
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, 5) << "on to the next level";
}

// ---- spins for a video ---------------------------------------------------------------------------

TEST_F(Turntable, TheFourthSpinIsForAVideoAndTheContinueComesAfterTheWait) {
  // Three spins are behind the player, so the free ones are used up.
  OfferTheWheel(3);
  GameUIController& ui = Ui();
  EXPECT_TRUE(Shown(kSpinForVideo));
  EXPECT_FALSE(Shown(kSpin));
  EXPECT_FALSE(Shown(kContinue));
  EXPECT_EQ(ui.SpinCounter, 2);
  // With the frame inside OfferTheWheel this is frame 81, and 12 more make 93, so the two checks
  // enclose a wait of 1.5 s.
  loop->RunFrames(80);
  EXPECT_FALSE(Shown(kSimpleContinue)) << "1.35 s";
  loop->RunFrames(12);
  EXPECT_TRUE(Shown(kSimpleContinue)) << "1.55 s";
  EXPECT_FALSE(ui.DelayedContinueInInWinPanel.IsRunning());

  Click(kSpinForVideo);
  EXPECT_EQ(Data().GetIntValue(Key::SpinTimes), 3) << "no spin before the video has been watched";
  // The click only asks for the video. Calling this function plays the part of the host that
  // reports it as watched, and the spin hangs on that call.
  const std::function<void()> watched = LastVideoFinish();
  ASSERT_TRUE(watched);
  watched();
  EXPECT_TRUE(Analytics("SpinByAds"));
  EXPECT_EQ(Data().GetIntValue(Key::SpinTimes), 4);
  EXPECT_FALSE(Shown(kSimpleContinue));
  EXPECT_EQ(ui.SpinCounter, 1);
}

TEST_F(Turntable, ASpinCancelsThePendingContinueAndTheClaimStartsTheWaitAgain) {
  OwnEverySkin();
  // Must come after OwnEverySkin and before the offer: a locked skin would use draws of its own
  // and shift the prize.
  random.Seed(SeedDrawing(0.0f, 0.6f));
  OfferTheWheel(3);
  loop->RunFrames(60);  // a second: the continue is still to come
  Click(kSpinForVideo);
  LastVideoFinish()();
  WaitForTheWheel();
  // The second before the click and the turning of the wheel together last well beyond 1.5 s, so a
  // wait still running would have shown the continue by now.
  EXPECT_FALSE(Shown(kSimpleContinue)) << "the spin cancelled the delayed continue";
  loop->RunFrames(40);
  ASSERT_TRUE(Shown(kCoinsDialog));
  EXPECT_EQ(Ui().CoinsTextInCoinsResultDialog->text(), "+100");
  loop->RunFrames(20);
  Click(kClaim);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins + 100);
  EXPECT_TRUE(Shown(kSpinForVideo)) << "one more spin for a video";
  // The wait is measured anew from the claim: 80 frames are 1.33 s, 92 are 1.53 s.
  loop->RunFrames(80);
  EXPECT_FALSE(Shown(kSimpleContinue));
  loop->RunFrames(12);
  EXPECT_TRUE(Shown(kSimpleContinue)) << "1.5 s after the claim";
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(kCoinsDialog)) << "the claim closes the dialog";
}

TEST_F(Turntable, DoublingFourHundredPaysEightHundredCountedInStepsOfTwenty) {
  OwnEverySkin();
  random.Seed(SeedDrawing(0.8f, 0.9f));
  // Five spins made, so this one is for a video too and its prize is shown in the dialog instead
  // of being paid at the stop.
  OfferTheWheel(5);
  Click(kSpinForVideo);
  LastVideoFinish()();
  WaitForTheWheel();
  EXPECT_EQ(Ui().SpinResult, "Coins-400");
  EXPECT_NEAR(std::remainder(Ui().GameTurntableRef->TurntableRef->RotationgZ - 240.0f, 360.0f), 0.0f, 2.0f);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins) << "a drawn prize waits in its dialog";
  loop->RunFrames(40);
  ASSERT_TRUE(Shown(kCoinsDialog));
  loop->RunFrames(20);
  // Cleared so that Analytics below can find only what the doubling reports, nothing from the
  // first video.
  published.clear();
  Click(kDouble);
  const std::function<void()> watched = LastVideoFinish();
  ASSERT_TRUE(watched);
  watched();
  EXPECT_TRUE(Analytics("DoubleCoinsInCoinsResultDialog"));
  EXPECT_EQ(Ui().RewardCoinsBecausOfSpin, 800);
  // The doubled sum is paid once: 50 + 800. Paying the 400 as well would give 1250.
  EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins + 800);
  // 800 coins in steps of 20 take 40 frames; 60 leaves time for the end and for the dialog to
  // close.
  const std::vector<std::string> shown = CountUp(60);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1], std::to_string(kStartCoins + 40)) << "steps of 20";
  EXPECT_EQ(shown.back(), std::to_string(kStartCoins + 800));
  EXPECT_FALSE(Shown(kCoinsDialog));
}

TEST_F(Turntable, WithoutAReadyVideoTheOfferStaysAndOnlyTheToastAndItsEventGoOut) {
  OwnEverySkin();
  random.Seed(SeedDrawing(0.6f, 0.8f));
  OfferTheWheel(6);
  Click(kSpinForVideo);
  LastVideoFinish()();
  WaitForTheWheel();
  loop->RunFrames(60);
  ASSERT_TRUE(Shown(kCoinsDialog));
  // Lowered only now, because the spin that led to this dialog needed a video itself.
  HeartBeatStatus::Instance().IsRADValid = false;
  published.clear();
  Click(kDouble);
  EXPECT_EQ(Count(MessageSystemEvents::Ads::PlayRewardVideo), 0);
  EXPECT_TRUE(Analytics("Ads_NoReady_RAD_CoinsResultDialog"));
  EXPECT_TRUE(Shown(kCoinsDialog));
  EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins);
  // The plain claim needs no video and still pays the single prize, which the refused doubling
  // left in place.
  Click(kClaim);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), kStartCoins + 200);
}

TEST_F(Turntable, TheSecondSpinForAVideoEndsWithTheContinue) {
  // With every skin owned both spins end in the coin dialog; the amount does not matter here, so
  // no seed is chosen.
  OwnEverySkin();
  OfferTheWheel(3);
  for (int spin = 0; spin < 2; ++spin) {
    // Longer than the 1.5 s wait, so each round spins with the delayed continue already up.
    loop->RunFrames(100);
    Click(kSpinForVideo);
    LastVideoFinish()();
    WaitForTheWheel();
    loop->RunFrames(40);
    ASSERT_TRUE(Shown(kCoinsDialog)) << "spin " << spin;
    loop->RunFrames(20);
    Click(kClaim);
    loop->RunFrames(20);
  }
  // The second spin used up the panel's count, so the full continue replaces the offer of another
  // video.
  EXPECT_TRUE(Shown(kContinue));
  EXPECT_FALSE(Shown(kSpinForVideo));
  EXPECT_EQ(Data().GetIntValue(Key::SpinTimes), 5);
}

// ---- segments 0 and 3 ------------------------------------------------------------------------------

TEST_F(Turntable, SkinSegmentsComeFromTheLockedSkinsAndDecoysFillTheRest) {
  OwnEverySkin();
  OfferTheWheel(4);
  // With nothing left to win both skin segments fall back to the decoy.
  for (const int segment : {0, 3}) {
    EXPECT_EQ(SegmentId(segment), "Coins-5000") << segment;
    EXPECT_EQ(SegmentTitle(segment), "x 5000") << segment;
  }

  // One locked skin fills segment 0 only; it is not shown twice, so segment 3 keeps its decoy.
  Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + "12", false);
  OfferTheWheel(4);
  EXPECT_EQ(SegmentId(0), "Skin-12");
  EXPECT_EQ(SegmentTitle(0), GameLanguagesManager::Instance().GetTextByTextID("skin"));
  EXPECT_EQ(SegmentId(3), "Coins-5000");

  // Many locked: two different skins, neither owned.
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    // Skin 12 is still locked from above, so there are three candidates for two segments. Several
    // seeds are tried because a single draw could give two different skins by luck.
    Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + "3", false);
    Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + "5", false);
    random.Seed(seed);
    OfferTheWheel(4);
    const std::string first = SegmentId(0);
    const std::string second = SegmentId(3);
    EXPECT_NE(first, second) << "seed " << seed;
    for (const std::string& id : {first, second}) {
      EXPECT_TRUE(id == "Skin-3" || id == "Skin-5" || id == "Skin-12") << id;
    }
  }
}

}  // namespace
}  // namespace assemblytest
