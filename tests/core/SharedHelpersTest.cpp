/*
 * Steps small components through scenes, the event bus and a frame loop to check when handlers
 * come and go, when delayed calls fire and what outlives a scene load. The fixture supplies an
 * empty scene and a loop on the virtual clock, so waiting means running a counted number of
 * frames. Components report through pointers to locals of the test, which stay readable after the
 * component itself is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "core/CoroutineHelper.h"
#include "core/EventManager.h"
#include "core/KeepAcrossScenes.h"
#include "core/MessageSystemBehaviour.h"
#include "core/TimeUtil.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace {

const EventName kPing{"Test.SharedHelpers.Ping"};

// Registers on creation, as the game's components do.
class Listener : public engine::Cloneable<Listener, MessageSystemBehaviour> {
 public:
  // The log may default to null, but OnPing writes through it unchecked, so a listener that can
  // hear a ping needs a real one.
  explicit Listener(std::vector<std::string>* log = nullptr, std::string name = {})
      : log_(log), name_(std::move(name)) {}
  void Awake() override { RegisterEvent(kPing, EventHandler::Of<&Listener::OnPing>(this)); }
  void OnPing(const EventMessage*) { log_->push_back(name_); }
  void RegisterTwice() { RegisterEvent(kPing, EventHandler::Of<&Listener::OnPing>(this)); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// Starts a delayed call when it starts.
class Delayer : public engine::Cloneable<Delayer> {
 public:
  Delayer(float delay, int* calls) : delay_(delay), calls_(calls) {}
  void Start() override {
    // Copied to a local so that the callback holds the counter's address and not the component.
    int* calls = calls_;
    StartRoutine(CoroutineHelper::CoroutineDelay(delay_, [calls] { ++*calls; }));
  }

 private:
  float delay_;
  int* calls_;
};

using SharedHelpersTest = SceneFixture;

TEST_F(SharedHelpersTest, ADestroyedComponentIsNoLongerReachedWhileOthersAre) {
  std::vector<std::string> log;
  Listener* a;
  {
    engine::BuildScope build;
    a = &engine::GameObject::Create("A").AddComponent<Listener>(&log, "A");
    engine::GameObject::Create("B").AddComponent<Listener>(&log, "B");
  }
  EventManager::instance().notify(kPing);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
  engine::Destroy(a->gameObject());  // freed only at the end of the frame
  log.clear();
  // A is not yet freed here, so its silence shows that destruction cuts it off at once.
  EventManager::instance().notify(kPing);
  EXPECT_EQ(log, std::vector<std::string>{"B"});
  loop->Frame();
  EventManager::instance().notify(kPing);
  // Not cleared since the last check: one B from before the frame and one from after it.
  EXPECT_EQ(log, (std::vector<std::string>{"B", "B"}));
}

TEST_F(SharedHelpersTest, HandlersLeaveWithTheSceneAndASecondRegistrationIsAnError) {
  std::vector<std::string> log;
  Listener* listener;
  {
    engine::BuildScope build;
    listener = &engine::GameObject::Create("A").AddComponent<Listener>(&log, "A");
  }
  engine::log::SetCapture(true);
  listener->RegisterTwice();
  const auto lines = engine::log::TakeCaptured();
  engine::log::SetCapture(false);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, engine::log::Level::Error);
  EXPECT_EQ(listener->RegisteredEventCount(), 1u);

  // The load takes the listener with it, so from here only the log and the bus are read, not the
  // pointer.
  engine::SceneManager::LoadScene(kScene);
  loop->Frame();
  EventManager::instance().notify(kPing);
  EXPECT_TRUE(log.empty());
  // An empty log could also mean a skipped handler; a count of 0 shows that the entry is gone.
  EXPECT_EQ(EventManager::instance().HandlerCount(kPing.str()), 0u);
}

TEST_F(SharedHelpersTest, InstantiatedCopiesRegisterTheirOwnHandlers) {
  std::vector<std::string> log;
  engine::GameObject& original = engine::GameObject::CreateTemplate("T");
  original.AddComponent<Listener>(&log, "copy");
  EventManager::instance().notify(kPing);
  EXPECT_TRUE(log.empty());  // a template never registers
  // Both copies carry the template's log pointer and name, so one ping writes the same word twice.
  engine::Instantiate(original);
  engine::Instantiate(original);
  EventManager::instance().notify(kPing);
  EXPECT_EQ(log, (std::vector<std::string>{"copy", "copy"}));
}

TEST_F(SharedHelpersTest, DelayedCallWaitsForGameTime) {
  int calls = 0;
  {
    engine::BuildScope build;
    engine::GameObject::Create("D").AddComponent<Delayer>(0.5f, &calls);
  }
  loop->Frame();  // Start: the routine begins waiting
  engine::Time::SetTimeScale(0.0f);
  loop->RunFrames(120);  // two seconds frozen
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1.0f);
  // At 60 frames a second 0.5 s is 30 frames: 29 leave it just short, and 3 more pass it with room
  // for rounding.
  loop->RunFrames(29);
  EXPECT_EQ(calls, 0);
  loop->RunFrames(3);
  EXPECT_EQ(calls, 1);
  loop->RunFrames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(SharedHelpersTest, DelayOfZeroCallsOneFrameLaterAndDiesWithItsObject) {
  int zero = 0, killed = 0;
  engine::GameObject* doomed;
  {
    engine::BuildScope build;
    engine::GameObject::Create("Z").AddComponent<Delayer>(0.0f, &zero);
    doomed = &engine::GameObject::Create("K");
    doomed->AddComponent<Delayer>(0.2f, &killed);
  }
  loop->Frame();
  EXPECT_EQ(zero, 0);
  loop->Frame();
  EXPECT_EQ(zero, 1);
  // Two frames in, well before the 12 that 0.2 s takes; 30 more would have fired the call had the
  // routine lived on.
  doomed->SetActive(false);
  loop->RunFrames(30);
  EXPECT_EQ(killed, 0);
}

TEST_F(SharedHelpersTest, KeepAcrossScenesSurvivesALoad) {
  engine::GameObject* kept;
  {
    engine::BuildScope build;
    kept = &engine::GameObject::Create("Kept");
    kept->AddComponent<KeepAcrossScenes>();
    engine::GameObject::Create("Gone");
  }
  loop->Frame();  // Start marks it
  engine::SceneManager::LoadScene(kScene);
  loop->Frame();
  // Comparing addresses shows it is the same object, not a new one of that name.
  EXPECT_EQ(engine::GameObject::Find("Kept"), kept);
  EXPECT_EQ(engine::GameObject::Find("Gone"), nullptr);
}

TEST(TimeUtilTest, TimestampsFollowTheVirtualClock) {
  engine::Clock::SetVirtual(true);
  ASSERT_TRUE(engine::Clock::SetVirtualStart("2026-12-23T09:30:00").ok);
  const auto before = TimeUtil::getTimestamp();
  engine::Clock::Advance(1.0);
  // One second forward is 1000, so timestamps count milliseconds.
  EXPECT_EQ(TimeUtil::getTimestamp() - before, 1000);
  engine::Clock::SetVirtual(false);
  const auto real = TimeUtil::getTimestamp();
  EXPECT_GT(real, 1'700'000'000'000LL);  // a real wall clock after 2023
}

}  // namespace
