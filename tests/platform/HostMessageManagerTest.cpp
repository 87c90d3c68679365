/*
 * Checks the bridge between game and host in both directions. Incoming texts wait in the channel
 * until a delivery, are split at the first comma into name and payload, and go to the listeners
 * registered under that name; outgoing messages become a call to onEvent on the bridge class named
 * in HostSettings. Tests either call OnEvent directly, which skips the queue, or use FromHost and
 * Push to go through it. The rest covers how those settings are read from JSON.
 */
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "PlatformTest.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

// Records what each of its two methods received.
struct Recorder {
  std::vector<std::string> got;
  std::vector<std::string> gotOther;
  void On(const std::string& payload) { got.push_back(payload); }
  void OnOther(const std::string& payload) { gotOther.push_back("other:" + payload); }
  // Stands for a listener that fails partway through a message.
  void Throw(const std::string&) { throw std::runtime_error("listener broke"); }
};

using HostMessageManagerTest = PlatformTest;

struct SplitCase {
  const char* text;
  const char* listenedName;
  // One empty string means the listener was called with an empty payload; an empty list means it
  // was not called at all.
  std::vector<std::string> payloads;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class MessageSplitTest : public PlatformTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(MessageSplitTest, TheNameEndsAtTheFirstCommaAndThePayloadKeepsTheRest) {
  const SplitCase& c = GetParam();
  Recorder recorder;
  bridge->RegisterEventListener(c.listenedName, HostListener::Of<&Recorder::On>(&recorder));
  bridge->OnEvent(c.text);
  EXPECT_EQ(recorder.got, c.payloads) << c.text;
}

// A name may be empty, as ",lonely" shows. A listener registered as "a,b" can never be reached,
// because the text "a,b" is split into the name "a" and the payload "b".
INSTANTIATE_TEST_SUITE_P(Texts, MessageSplitTest,
                         ::testing::Values(SplitCase{"a,b,c", "a", {"b,c"}},
                                           SplitCase{"Ads.OnRewardVideoFinish,", "Ads.OnRewardVideoFinish", {""}},
                                           SplitCase{"HeartBeat.SetAppStoreURL,https://x.test/a?b=1,2,3",
                                                     "HeartBeat.SetAppStoreURL",
                                                     {"https://x.test/a?b=1,2,3"}},
                                           SplitCase{"HeartBeat.AdsStatus,1,0,1,1", "HeartBeat.AdsStatus", {"1,0,1,1"}},
                                           SplitCase{",lonely", "", {"lonely"}},
                                           // Names are matched exactly, letter case included.
                                           SplitCase{"ads.onrewardvideofinish,", "Ads.OnRewardVideoFinish", {}},
                                           SplitCase{"a,b", "a,b", {}}),
                         [](const auto& p) { return CaseName(p.param.text); });

TEST_F(HostMessageManagerTest, ATextWithoutACommaIsLoggedAndDropped) {
  Recorder recorder;
  // The name is registered, so the missing comma is the only thing that can keep the text from
  // arriving.
  bridge->RegisterEventListener("Ads.OnRewardVideoFinish", HostListener::Of<&Recorder::On>(&recorder));
  bridge->OnEvent("Ads.OnRewardVideoFinish");
  EXPECT_TRUE(recorder.got.empty());
  EXPECT_TRUE(AnyContains(Errors(), "no comma"));
}

TEST_F(HostMessageManagerTest, ANameWithoutListenersIsDroppedSilently) {
  Recorder recorder;
  bridge->RegisterEventListener("Known", HostListener::Of<&Recorder::On>(&recorder));
  bridge->OnEvent("RemoteConfig.UpdateNoFailPanelCfg,true");
  EXPECT_TRUE(recorder.got.empty());
  // The host may send messages the game has no use for, so a missing listener is not an error,
  // unlike a missing comma.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(HostMessageManagerTest, ListenersAreASetInRegistrationOrder) {
  Recorder first;
  Recorder second;
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&first));
  // A listener is the pair of object and method. The same object with another method counts as
  // new, and so does the same method on another object; only an exact repeat is ignored, which
  // leaves three of the four.
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::OnOther>(&first));
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&second));
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&first));  // already there
  bridge->OnEvent("N,x");
  EXPECT_EQ(first.got, std::vector<std::string>{"x"});
  EXPECT_EQ(first.gotOther, std::vector<std::string>{"other:x"});
  EXPECT_EQ(second.got, std::vector<std::string>{"x"});
  EXPECT_EQ(bridge->ListenerCount("N"), 3u);
}

TEST_F(HostMessageManagerTest, RemovingAListenerLeavesTheOthersOfThatName) {
  Recorder a;
  Recorder b;
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&a));
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&b));
  bridge->RegisterEventListener("M", HostListener::Of<&Recorder::On>(&b));
  bridge->RemoveEventListener("N", HostListener::Of<&Recorder::On>(&a));
  bridge->RemoveEventListener("N", HostListener::Of<&Recorder::On>(&a));  // no longer there: nothing
  bridge->RemoveEventListener("Q", HostListener::Of<&Recorder::On>(&a));  // unknown name: nothing
  bridge->OnEvent("N,x");
  bridge->OnEvent("M,y");
  EXPECT_TRUE(a.got.empty());
  // Listener b keeps its place under both names, so it gets "x" from N and "y" from M.
  EXPECT_EQ(b.got, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(bridge->ListenerCount("N"), 1u);
}

TEST_F(HostMessageManagerTest, AFailingListenerStopsThatMessageOnlyAndIsLogged) {
  Recorder before;
  Recorder breaking;
  Recorder after;
  // The order of registration decides who still gets the message: before has it already when
  // breaking throws, and after misses it.
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&before));
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::Throw>(&breaking));
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&after));
  bridge->RegisterEventListener("M", HostListener::Of<&Recorder::On>(&after));
  // Both texts go into one delivery. The exception ends "N,1" but not the delivery, so "M,2" still
  // arrives and after records just "2".
  FromHost({"N,1", "M,2"});
  EXPECT_EQ(before.got, std::vector<std::string>{"1"});
  EXPECT_EQ(after.got, std::vector<std::string>{"2"});
  EXPECT_TRUE(AnyContains(Errors(), "listener broke"));
}

TEST_F(HostMessageManagerTest, HostTextsReachListenersOnlyAtTheNextDelivery) {
  Recorder recorder;
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&recorder));
  // Push only queues the text. Listeners run inside Deliver, so the game chooses the moment at
  // which its state may change.
  testHost->Push("N,1");
  EXPECT_TRUE(recorder.got.empty());
  testHost->Deliver();
  EXPECT_EQ(recorder.got, std::vector<std::string>{"1"});
}

TEST_F(HostMessageManagerTest, AListenerThatLeavesTakesOnlyItsOwnListeners) {
  Recorder staying;
  Recorder leaving;
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&leaving));
  bridge->RegisterEventListener("N", HostListener::Of<&Recorder::On>(&staying));
  // This goes by the object alone, so an object about to be destroyed need not list the names and
  // methods it registered.
  bridge->RemoveListenersOf(&leaving);
  bridge->OnEvent("N,x");
  EXPECT_TRUE(leaving.got.empty());
  EXPECT_EQ(staying.got, std::vector<std::string>{"x"});
}

TEST_F(HostMessageManagerTest, SendingCallsTheBridgeClassOnEventWithNameAndPayloadUnchanged) {
  HostMessageManager::SendMsg("Analytics.LevelStart", "12");
  HostMessageManager::SendMsgToAndroidPlatform("Game.Setup", "");
  // Name and payload travel as two separate arguments on the way out, so the comma needs no
  // special care here.
  HostMessageManager::SendMsg("Analytics.CommonEvent", "a,b c");
  const std::vector<engine::TestHost::Call> expected{
      {"com.hookline.host.Bridge", "onEvent", {"Analytics.LevelStart", "12"}},
      {"com.hookline.host.Bridge", "onEvent", {"Game.Setup", ""}},
      {"com.hookline.host.Bridge", "onEvent", {"Analytics.CommonEvent", "a,b c"}}};
  EXPECT_EQ(testHost->TakeCalls(), expected);
}

TEST_F(HostMessageManagerTest, TheBridgeClassIsASetting) {
  HostSettings settings;
  settings.BridgeClassName = "org.example.Other";
  // The bridge object already exists at this point, so the class name has to be looked up when a
  // message is sent, not when the bridge is made.
  HostSettings::Use(settings);
  HostMessageManager::SendMsg("Game.Setup", "");
  ASSERT_EQ(testHost->Calls().size(), 1u);
  EXPECT_EQ(testHost->Calls()[0].className, "org.example.Other");
}

TEST_F(HostMessageManagerTest, AHostThatThrowsOnACallCostsTheGameNothing) {
  // The responder runs during the call, so its exception stands for a host class that cannot be
  // found. SendMsg has to catch and log it, or each sender in the game would need its own
  // handling.
  testHost->SetResponder(
      [](const engine::TestHost::Call&, engine::TestHost&) { throw std::runtime_error("no such class"); });
  HostMessageManager::SendMsg("Game.Setup", "");
  EXPECT_TRUE(AnyContains(Errors(), "no such class"));
}

TEST_F(HostMessageManagerTest, TheBridgeIsOneKeptObjectNamedAfterTheReceiverSetting) {
  EXPECT_EQ(&HostMessageManager::Instance(), bridge);
  // The object's name is the default ReceiverName, the same text that the settings cases below
  // expect.
  EXPECT_EQ(bridge->gameObject().name(), "HostMessageManager");
  EXPECT_TRUE(bridge->gameObject().isKept());
}

TEST_F(HostMessageManagerTest, ABridgeThatIsGoneLeavesTheChannelSafe) {
  // This destroys the kept bridge as well, so the fixture's bridge pointer must not be used
  // afterwards. The channel outlives it, and a later text has to end in a log entry instead of a
  // call on the destroyed object.
  engine::SceneManager::UnloadAll();
  EXPECT_EQ(HostMessageManager::Existing(), nullptr);
  FromHost({"N,1"});
  EXPECT_TRUE(AnyContains(Errors(), "bridge is gone"));
}

// A settings text, the two values that should result from it, and whether an error should be
// logged.
struct SettingsCase {
  const char* name;
  const char* json;
  const char* bridgeClass;
  const char* receiver;
  bool complains;
};

class HostSettingsTest : public PlatformTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(HostSettingsTest, EveryBadSettingIsNamedAndKeepsItsDefault) {
  const SettingsCase& c = GetParam();
  const HostSettings settings = HostSettings::FromJson(c.json, "host.json");
  EXPECT_EQ(settings.BridgeClassName, c.bridgeClass);
  EXPECT_EQ(settings.ReceiverName, c.receiver);
  // None of the cases sets this one, so it keeps its default throughout, whatever happens to the
  // others.
  EXPECT_EQ(settings.UtilClassName, "com.tazi.util.Util");
  const auto errors = Errors();
  EXPECT_EQ(!errors.empty(), c.complains);
  if (c.complains) {
    // The message has to carry the file name passed to FromJson, so that whoever reads the log
    // knows which file to correct.
    EXPECT_TRUE(AnyContains(errors, "host.json")) << errors.front();
  }
}

// Settings are judged one at a time: in WrongType the number 7 is refused for the bridge class
// while the receiver "R" is still taken. Text that cannot be parsed, or is not an object, leaves
// all the defaults in place. A misspelt key is reported, since otherwise the default would be used
// without a word.
INSTANTIATE_TEST_SUITE_P(
    Files, HostSettingsTest,
    ::testing::Values(
        SettingsCase{"Given", R"({"bridgeClass":"a.B","receiverName":"R"})", "a.B", "R", false},
        SettingsCase{"Empty", "{}", "com.hookline.host.Bridge", "HostMessageManager", false},
        SettingsCase{"Garbled", R"({"bridgeClass":)", "com.hookline.host.Bridge", "HostMessageManager", true},
        SettingsCase{"NotAnObject", "[1]", "com.hookline.host.Bridge", "HostMessageManager", true},
        SettingsCase{"WrongType", R"({"bridgeClass":7,"receiverName":"R"})", "com.hookline.host.Bridge", "R", true},
        SettingsCase{"EmptyText", R"({"receiverName":""})", "com.hookline.host.Bridge", "HostMessageManager", true},
        SettingsCase{"UnknownKey", R"({"bridgeClas":"a.B"})", "com.hookline.host.Bridge", "HostMessageManager", true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HostMessageManagerTest, TheShippedSettingsFileReadsWithoutComplaint) {
  const auto text = engine::Resources::LoadText(HostSettings::ResourcePath);
  // The next line dereferences text, so the test has to stop here if the resource cannot be
  // loaded.
  ASSERT_TRUE(text.has_value());
  const HostSettings settings = HostSettings::FromJson(*text, HostSettings::ResourcePath);
  EXPECT_TRUE(Errors().empty());
  // A file without this setting could still be read without complaint, so its presence is checked
  // separately.
  EXPECT_FALSE(settings.ApplicationIdentifier.empty());
}

}  // namespace
