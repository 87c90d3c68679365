// The rating dialog: lit stars follow the last tap, the submit button waits for a star, the
// review goes to analytics with its star count, only five stars open the store, and the
// dialog is offered once, after level 10.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AniEvent.h"
#include "core/EventManager.h"
#include "data/GameDataManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAnimations.h"
#include "support/EngineReset.h"
#include "ui/menu/EvaluationDialog.h"

namespace {

using engine::GameObject;
namespace eui = engine::ui;

// The two colours must differ, because LitStars tells a lit star from a dark one only by comparing
// its colour with kLit.
const engine::Color kOff{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kLit{1.0f, 0.8f, 0.2f, 1.0f};

class EvaluationDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    engine::PlayerPrefs::OpenInMemory();
    engine::Application::SetOpenUrlBySystem(false);
    // The id is kept for TearDown: the lambda captures this fixture, so the observer must be
    // removed before the fixture is gone.
    urlObserver = engine::Application::AddUrlObserver([this](const std::string& url) { urls.push_back(url); });
    // Publishes under other names are ignored, and msg is checked for null before its string is
    // read.
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      if (name == "Analytics.CommonEvent" && msg != nullptr) analytics.push_back(msg->getParam<std::string>());
    });
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    engine::BuildScope scope;
    GameObject& root = GameObject::Create("EvaluationDialog");
    // Dialog hides in two steps: the "Hide" clip plays, and its end mark, heard by the AniEvent,
    // switches the object off. Without these two components the check that Submit closes the
    // dialog could not pass.
    eui::UIAnimations::AddDialogAnimator(root);
    root.AddComponent<AniEvent>();
    dialog = &root.AddComponent<EvaluationDialog>();
    dialog->DefaultRateStartColor = kOff;
    dialog->LightRateStartColor = kLit;
    for (int i = 0; i < 5; ++i) {
      dialog->RateStarts.push_back(
          &GameObject::Create("Star" + std::to_string(i), &root.transform()).AddComponent<eui::Image>(kOff));
    }
    dialog->SubmitButton = &GameObject::Create("SubmitButton", &root.transform());
    // Hidden at first, so finding it active after a tap shows that the tap turned it on.
    dialog->SubmitButton->SetActive(false);
  }
  void TearDown() override {
    // Both observers capture this fixture, so they go first. The loop is released before the
    // engine is reset.
    EventManager::instance().SetPublishObserver(nullptr);
    engine::Application::RemoveUrlObserver(urlObserver);
    loop.reset();
    testsupport::ResetEngine();
    engine::PlayerPrefs::Close();
  }

  int LitStars() const {
    int lit = 0;
    for (const eui::Image* star : dialog->RateStarts) lit += star->color() == kLit ? 1 : 0;
    return lit;
  }

  // Not owned: the component belongs to its game object, so the pointer must not be used after the
  // engine reset.
  EvaluationDialog* dialog = nullptr;
  std::unique_ptr<engine::MainLoop> loop;
  std::vector<std::string> analytics;
  std::vector<std::string> urls;
  int urlObserver = 0;
};

TEST_F(EvaluationDialogTest, TappingThreeThenOneLeavesOneLitStarAndReportsOneStar) {
  dialog->setDialogVisiable(true);
  EXPECT_FALSE(dialog->SubmitButton->activeSelf()) << "nothing to submit before a star";
  // Star indices start at 0, so tapping index 2 lights stars 0 to 2, three in all. The later tap
  // on index 0 must darken two of them again: the count follows the last tap, not the highest one.
  dialog->OnClickStar(2);
  EXPECT_EQ(LitStars(), 3);
  dialog->OnClickStar(0);
  EXPECT_EQ(LitStars(), 1);
  EXPECT_EQ(dialog->RateStarts[0]->color(), kLit);
  EXPECT_TRUE(dialog->SubmitButton->activeSelf());
  dialog->Submit();
  EXPECT_EQ(analytics, (std::vector<std::string>{"Review_1_Stars"}));
  EXPECT_TRUE(urls.empty());
}

TEST_F(EvaluationDialogTest, OnlyFiveStarsOpenTheStoreAndEverySubmitClosesTheDialog) {
  struct Case {
    int star;
    const char* review;
    bool store;
  };
  // Index 3 is the fourth star and stays one short of the store; index 4 is the fifth and opens
  // it.
  const Case cases[] = {{3, "Review_4_Stars", false}, {4, "Review_5_Stars", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.review);
    // Both cases share one fixture, so the records of the first would otherwise be counted in the
    // second.
    analytics.clear();
    urls.clear();
    // On the second pass this shows a dialog that the first pass has hidden, so reopening is
    // covered too.
    dialog->setDialogVisiable(true);
    loop->RunFrames(20);
    dialog->OnClickStar(c.star);
    dialog->Submit();
    EXPECT_EQ(analytics, (std::vector<std::string>{c.review}));
    EXPECT_EQ(urls, c.store ? std::vector<std::string>{"market://details?id=" + engine::Application::Identifier()}
                            : std::vector<std::string>{});
    loop->RunFrames(30);  // the hide animation's mark switches it off
    EXPECT_FALSE(dialog->gameObject().activeSelf());
  }
}

TEST_F(EvaluationDialogTest, IsOfferedOnceTheWinOfLevelTenIsSavedAndNeverAgain) {
  struct Case {
    int nextLevel;
    bool offered;
  };
  // A next level of 10 means level ten is still to be won, so 11 is the first value that counts;
  // 40 checks that the offer does not lapse later.
  for (const Case& c : {Case{1, false}, Case{10, false}, Case{11, true}, Case{40, true}}) {
    GameDataManager::Instance().SetIntValue(GameDataManager::DataKey::NextLevel, c.nextLevel);
    EXPECT_EQ(EvaluationDialog::ShouldOffer(), c.offered) << "next level " << c.nextLevel;
  }
  // The next level is still 40 here, so only the mark can turn the answer to false.
  EvaluationDialog::MarkOffered();
  EXPECT_FALSE(EvaluationDialog::ShouldOffer());
}

}  // namespace
