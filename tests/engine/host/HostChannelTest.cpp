/*
 * Exercises HostChannel in both directions through a TestHost. Outgoing calls made with CallStatic
 * are recorded for the test to inspect. Incoming messages are queued by Push and reach the
 * receiver only when Deliver runs, which is the rule most tests here check: order, messages pushed
 * during a delivery, a receiver that throws or is absent, and pushes from several threads. The
 * fixture captures the log and collects delivered texts in received_; the last test does without
 * it and runs with no host installed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/system/Log.h"

namespace {

using engine::HostChannel;
using engine::TestHost;

class HostChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    auto host = std::make_unique<TestHost>();
    // The raw pointer is taken before ownership moves into HostChannel, since the unique_ptr is
    // empty afterwards. It is only borrowed, so it must not be used once another host is
    // installed.
    host_ = host.get();
    HostChannel::Install(std::move(host));
    // The receiver captures the fixture, so it must not be called after the fixture is gone;
    // TearDown takes the host out first.
    HostChannel::Current().SetReceiver([this](const std::string& text) { received_.push_back(text); });
  }
  void TearDown() override {
    HostChannel::Install(nullptr);
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  TestHost* host_ = nullptr;
  std::vector<std::string> received_;
};

TEST_F(HostChannelTest, OutgoingCallsAreRecordedInOrderWithTheirArguments) {
  HostChannel::Current().CallStatic("com.hookline.host.Bridge", "onEvent", {"Analytics.LevelStart", "12"});
  HostChannel::Current().CallStatic("com.tazi.util.Util", "vibrator", {100});
  HostChannel::Current().CallStatic("com.hookline.host.Bridge", "onEvent", {"Game.Setup", ""});
  const std::vector<TestHost::Call> expected{{"com.hookline.host.Bridge", "onEvent", {"Analytics.LevelStart", "12"}},
                                             {"com.tazi.util.Util", "vibrator", {100}},
                                             {"com.hookline.host.Bridge", "onEvent", {"Game.Setup", ""}}};
  // TakeCalls hands over the record and empties it, which the next line confirms. The comparison
  // covers argument types too: 100 is an int, not text.
  EXPECT_EQ(host_->TakeCalls(), expected);
  EXPECT_TRUE(host_->Calls().empty());
}

TEST_F(HostChannelTest, PushedMessagesWaitForTheNextDeliveryAndKeepTheirOrder) {
  host_->Push("HeartBeat.AdsStatus,1,0,1,1");
  host_->Push("Ads.OnRewardVideoFinish,");
  host_->Push("HeartBeat.SetAppStoreURL,market://details?id=com.hookline.game");
  EXPECT_TRUE(received_.empty());
  EXPECT_EQ(host_->PendingCount(), 3u);
  host_->Deliver();
  EXPECT_EQ(received_, (std::vector<std::string>{"HeartBeat.AdsStatus,1,0,1,1", "Ads.OnRewardVideoFinish,",
                                                 "HeartBeat.SetAppStoreURL,market://details?id=com.hookline.game"}));
  // A second delivery with nothing queued must not repeat the earlier messages.
  host_->Deliver();
  EXPECT_EQ(received_.size(), 3u);
}

TEST_F(HostChannelTest, MessagesPostedDuringDeliveryWaitForTheNextFrame) {
  // The first Deliver handles "first" and "second"; the "reply" pushed meanwhile stays queued for
  // the second one. If the nested Deliver did any work, "reply" or "second" could arrive while
  // "first" was still being handled, and a receiver that always answers could keep one delivery
  // going forever.
  host_->SetReceiver([this](const std::string& text) {
    received_.push_back(text);
    if (text == "first") host_->Push("reply");
    host_->Deliver();  // pumping from inside a delivery does nothing
  });
  host_->Push("first");
  host_->Push("second");
  host_->Deliver();
  EXPECT_EQ(received_, (std::vector<std::string>{"first", "second"}));
  host_->Deliver();
  EXPECT_EQ(received_, (std::vector<std::string>{"first", "second", "reply"}));
}

TEST_F(HostChannelTest, AResponderAnswersACallAtTheNextDelivery) {
  // The responder sees each recorded call and may push an answer, but that answer waits in the
  // queue like any other message. Only the Ads.PlayRewardVideo call matches, so two calls lead to
  // one message.
  host_->SetResponder([](const TestHost::Call& call, TestHost& host) {
    if (call.args.size() == 2 && call.args[0] == engine::HostArg{"Ads.PlayRewardVideo"})
      host.Push("Ads.OnRewardVideoFinish,");
  });
  HostChannel::Current().CallStatic("Bridge", "onEvent", {"Ads.PlayRewardVideo", ""});
  HostChannel::Current().CallStatic("Bridge", "onEvent", {"Analytics.CommonEvent", "x"});
  EXPECT_TRUE(received_.empty());
  HostChannel::Current().Deliver();
  EXPECT_EQ(received_, std::vector<std::string>{"Ads.OnRewardVideoFinish,"});
}

TEST_F(HostChannelTest, AFailingReceiverCostsOnlyItsOwnMessage) {
  // The exception must be caught around each single message: "good 2" still arrives after "bad"
  // throws, and the text of the exception ends up in one error line.
  host_->SetReceiver([this](const std::string& text) {
    if (text == "bad") throw std::runtime_error("garbled");
    received_.push_back(text);
  });
  host_->Push("good 1");
  host_->Push("bad");
  host_->Push("good 2");
  host_->Deliver();
  EXPECT_EQ(received_, (std::vector<std::string>{"good 1", "good 2"}));
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::log::Level::Error);
  EXPECT_NE(lines[0].text.find("garbled"), std::string::npos);
}

TEST_F(HostChannelTest, WithoutAReceiverMessagesAreDroppedAndLogged) {
  host_->SetReceiver(nullptr);
  host_->Push("early");
  // Delivering without a receiver uses the message up, so the receiver set afterwards finds
  // nothing. A receiver therefore has to be in place before the first delivery.
  host_->Deliver();
  host_->SetReceiver([this](const std::string& text) { received_.push_back(text); });
  host_->Deliver();
  EXPECT_TRUE(received_.empty());
  EXPECT_EQ(engine::log::TakeCaptured().size(), 1u);
}

TEST_F(HostChannelTest, MessagesFromOtherThreadsAllArrive) {
  std::vector<std::thread> senders;
  for (int t = 0; t < 4; ++t) {
    senders.emplace_back([this, t] {
      for (int i = 0; i < 250; ++i) host_->Push(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  // Joining first ensures that all 4 x 250 messages are queued, so a single Deliver must bring
  // exactly 1000.
  for (auto& sender : senders) sender.join();
  host_->Deliver();
  ASSERT_EQ(received_.size(), 1000u);
  // Each sender's messages keep their own order.
  std::vector<int> next(4, 0);
  // Senders may interleave freely, so each has its own counter of the number expected next.
  // Reading the sender from one character works only while there are at most ten threads.
  for (const std::string& text : received_) {
    const int t = text[0] - '0';
    EXPECT_EQ(text, std::to_string(t) + ":" + std::to_string(next[static_cast<std::size_t>(t)]++));
  }
}

TEST(HostChannelStandInTest, WithNothingInstalledCallsAreOnlyLogged) {
  engine::log::SetConsole(false);
  engine::log::SetCapture(true);
  // Current() stays usable after installing null: calls go to the log instead of a host, so game
  // code needs no check for one.
  HostChannel::Install(nullptr);
  HostChannel::Current().CallStatic("com.tazi.util.Util", "vibrator", {100});
  HostChannel::Current().CallStatic("com.hookline.host.Bridge", "onEvent", {"Game.Setup", ""});
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 2u);
  // The log writes ints bare and text in quotes, so the argument's type can be read from the line.
  EXPECT_NE(lines[0].text.find("com.tazi.util.Util.vibrator(100)"), std::string::npos) << "an int, not text";
  EXPECT_NE(lines[1].text.find("onEvent(\"Game.Setup\", \"\")"), std::string::npos);
  engine::log::SetCapture(false);
  engine::log::SetConsole(true);
}

}  // namespace
