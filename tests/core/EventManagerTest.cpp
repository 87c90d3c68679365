/*
 * Checks how the event bus keeps its chains of handlers and how payloads reach them. Tests
 * register small receivers under a name, publish to it, and compare what the receivers recorded,
 * mostly as a log of names in call order. The bus is one instance shared by the whole run, so
 * tests either use a name of their own or take their handlers out again at the end. The last tests
 * read messages and catalogue names directly, most of them without the bus.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"

namespace {

// Records its calls into a shared log, so tests see the order across receivers.
struct Recorder {
  std::string name;
  // Not owned: it points at the fixture's log, which both recorders write to.
  std::vector<std::string>* log;
  void OnEvent(const EventMessage*) { log->push_back(name); }
  void OnOther(const EventMessage*) { log->push_back(name + ".other"); }
};

class EventManagerTest : public ::testing::Test {
 protected:
  // Each test uses names of its own: the registry lives for the whole run.
  std::string Name(const char* suffix) const {
    // In the test EntryStaysWithAnEmptyChain an empty suffix gives
    // "Test.EntryStaysWithAnEmptyChain". Works only while a test is running, because
    // current_test_info() is null otherwise.
    return std::string("Test.") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
  }
  EventManager& bus = EventManager::instance();
  // googletest builds a new fixture for each test, so the log starts empty although the bus keeps
  // its entries.
  std::vector<std::string> log;
  Recorder a{"A", &log}, b{"B", &log};
};

TEST_F(EventManagerTest, RegisteringTwiceGivesOneCallAndMovesToTheEnd) {
  const std::string n = Name("");
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&b));
  // The chain was A, B; registering A again drops its earlier place and puts it last, which gives
  // B, A.
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  bus.notify(n);
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventManagerTest, HandlerIdentityIsReceiverAndMethod) {
  const std::string n = Name("");
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  bus.register_(n, EventHandler::Of<&Recorder::OnOther>(&a));
  bus.unregister(n, EventHandler::Of<&Recorder::OnEvent>(&b));  // same method, other receiver
  bus.notify(n);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A.other"}));
  bus.unregister(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  // Without this the log would still hold the two calls of the first publication.
  log.clear();
  bus.notify(n);
  EXPECT_EQ(log, (std::vector<std::string>{"A.other"}));
}

TEST_F(EventManagerTest, UnknownNamesAndHandlersChangeNothing) {
  const std::string n = Name("");
  // Removing from an unknown name must not create an entry for it, which the next check would see.
  bus.unregister(Name(".never"), EventHandler::Of<&Recorder::OnEvent>(&a));
  EXPECT_FALSE(bus.HasEntry(Name(".never")));
  bus.notify(Name(".never"));  // nobody registered: nothing happens
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  bus.unregister(n, EventHandler::Of<&Recorder::OnEvent>(&b));
  bus.notify(n);
  EXPECT_EQ(log, std::vector<std::string>{"A"});
}

TEST_F(EventManagerTest, EntryStaysWithAnEmptyChain) {
  const std::string n = Name("");
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  bus.unregister(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  EXPECT_TRUE(bus.HasEntry(n));
  // Two separate questions: the name is still known, yet its chain has no handlers left.
  EXPECT_EQ(bus.HandlerCount(n), 0u);
  bus.notify(n);
  EXPECT_TRUE(log.empty());
}

// A receiver that changes the chain of the name being dispatched.
struct Mutator {
  std::string name;
  // Null in this or the next pointer means that the handler leaves that side of the chain alone.
  Recorder* added;
  Recorder* removed;
  std::vector<std::string>* log;
  void OnEvent(const EventMessage*) {
    log->push_back("M");
    if (added) EventManager::instance().register_(name, EventHandler::Of<&Recorder::OnEvent>(added));
    if (removed) EventManager::instance().unregister(name, EventHandler::Of<&Recorder::OnEvent>(removed));
  }
};

// The chain starts as M, B. While M runs it adds A and removes B, but this publication still goes
// on to B; the next one finds M, A.
TEST_F(EventManagerTest, ChangesDuringADispatchAffectOnlyLaterPublications) {
  const std::string n = Name("");
  Mutator m{n, &a, &b, &log};
  bus.register_(n, EventHandler::Of<&Mutator::OnEvent>(&m));
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&b));
  bus.notify(n);  // the chain read at the start still holds B and not A
  EXPECT_EQ(log, (std::vector<std::string>{"M", "B"}));
  log.clear();
  // Turns M into a plain recorder, so the second publication shows the chain as the first one left
  // it.
  m.added = nullptr;
  m.removed = nullptr;
  bus.notify(n);
  EXPECT_EQ(log, (std::vector<std::string>{"M", "A"}));
}

// Reads the payload as an int, so a message that carries another type makes it throw
// std::bad_any_cast.
struct Thrower {
  void OnEvent(const EventMessage* msg) { (void)EventMessage::ParamOf<int>(msg); }
};

TEST_F(EventManagerTest, AFailingHandlerEndsTheDispatchAndReachesThePublisher) {
  const std::string n = Name("");
  Thrower t;
  bus.register_(n, EventHandler::Of<&Thrower::OnEvent>(&t));
  // Placed after the thrower, so an empty log proves that the dispatch stopped there.
  bus.register_(n, EventHandler::Of<&Recorder::OnEvent>(&a));
  EventMessage wrongType(std::string("text"));
  EXPECT_THROW(bus.notify(n, wrongType), std::bad_any_cast);
  EXPECT_TRUE(log.empty());
  // The chain is usable again afterwards, and a change now edits it in place.
  bus.unregister(n, EventHandler::Of<&Thrower::OnEvent>(&t));
  // The same message goes through now, because the recorder doesn't look at the payload.
  bus.notify(n, wrongType);
  EXPECT_EQ(log, std::vector<std::string>{"A"});
}

// A handler of catalogue entries: it sees payloads as their own types.
struct TypedListener {
  std::vector<float> lengths;
  // Addresses instead of copies, so a test can tell whether the handler was given the very table
  // in the message.
  std::vector<const PayloadTable*> tables;
  int bare = 0;
  void OnLength(float length) { lengths.push_back(length); }
  void OnTable(const PayloadTable& table) { tables.push_back(&table); }
  void OnBare() { ++bare; }
};

TEST_F(EventManagerTest, ACatalogueEntryHandsEachHandlerThePayloadAsItsType) {
  using Events = MessageSystemEvents;
  TypedListener l;
  bus.register_(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnLength>(&l));
  bus.register_(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnBare>(&l));
  bus.register_(Events::Game::Fail, EventHandler::Of<&TypedListener::OnTable>(&l));
  const PayloadTable* carried = nullptr;
  bus.SetPublishObserver([&](std::string_view, const EventMessage* msg) {
    // The pointer form of any_cast gives null on another type instead of throwing. The float
    // publication therefore leaves null here, and the table publication after it leaves the
    // address of its table.
    carried = msg != nullptr ? std::any_cast<PayloadTable>(&msg->param) : nullptr;
  });
  Publish(Events::Ball::SetBallLineMaxLength, 4.5f);
  Publish(Events::Game::Fail, PayloadTable{{"ContinueCount", 2}});
  // The observer holds a reference to the local `carried`, so it has to be gone before the test
  // returns.
  bus.SetPublishObserver(nullptr);
  EXPECT_EQ(l.lengths, std::vector<float>{4.5f});
  EXPECT_EQ(l.bare, 1) << "a handler without a parameter listens to an event with a payload";
  ASSERT_EQ(l.tables.size(), 1u);
  // Only the two addresses are compared; the table itself isn't read here.
  EXPECT_EQ(l.tables[0], carried) << "a handler by const reference reads the message's own table";
  // Registering the same method twice keeps one, and the typed entry takes it out again.
  bus.register_(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnLength>(&l));
  // The two are OnLength and OnBare; a second OnLength would have made three.
  EXPECT_EQ(bus.HandlerCount(Events::Ball::SetBallLineMaxLength), 2u);
  bus.unregister(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnLength>(&l));
  bus.unregister(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnBare>(&l));
  // Catalogue names are shared with other tests, and `l` ends with this one, so no handler on it
  // may stay behind.
  bus.unregister(Events::Game::Fail, EventHandler::Of<&TypedListener::OnTable>(&l));
  EXPECT_EQ(bus.HandlerCount(Events::Ball::SetBallLineMaxLength), 0u);
  EXPECT_EQ(bus.HandlerCount(Events::Game::Fail), 0u);
}

TEST_F(EventManagerTest, ByPlainNameATypedHandlerReadsAbsentAsDefaultAndAnotherTypeThrows) {
  TypedListener l;
  // Must equal the catalogue entry's text, since the chain is found by name.
  const std::string n = "Ball.SetBallLineMaxLength";
  bus.register_(MessageSystemEvents::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnLength>(&l));
  bus.register_(MessageSystemEvents::Game::Fail, EventHandler::Of<&TypedListener::OnTable>(&l));
  // No message is passed, so the float handler gets 0.0 and the table handler an empty table.
  bus.notify(n);
  bus.notify("Game.Fail");
  EXPECT_EQ(l.lengths, std::vector<float>{0.0f});
  ASSERT_EQ(l.tables.size(), 1u);
  EXPECT_TRUE(l.tables[0]->empty());
  // By plain name nothing ties the payload to the entry's type, so the mismatch only shows when
  // the float handler reads the string.
  EXPECT_THROW(bus.notify(n, EventMessage(std::string("far"))), std::bad_any_cast);
  bus.unregister(MessageSystemEvents::Ball::SetBallLineMaxLength, EventHandler::Of<&TypedListener::OnLength>(&l));
  bus.unregister(MessageSystemEvents::Game::Fail, EventHandler::Of<&TypedListener::OnTable>(&l));
}

TEST(EventMessageTest, AbsentPayloadsReadAsDefaults) {
  EventMessage none;
  EXPECT_FALSE(none.getParam<bool>());
  EXPECT_EQ(none.getParam<int>(), 0);
  EXPECT_EQ(none.getParam<float>(), 0.0f);
  EXPECT_EQ(none.getParam<std::string>(), "");
  EXPECT_EQ(none.getParam<const Recorder*>(), nullptr);
  // A null message reads like one without a payload.
  EXPECT_EQ(EventMessage::ParamOf<float>(nullptr), 0.0f);
}

// The payload type has to match exactly: a float isn't converted, not even to the wider double.
TEST(EventMessageTest, PayloadsReadOnlyAsTheirOwnType) {
  EventMessage angle(12.5f);
  EXPECT_EQ(angle.getParam<float>(), 12.5f);
  EXPECT_THROW((void)angle.getParam<int>(), std::bad_any_cast);
  EXPECT_THROW((void)angle.getParam<double>(), std::bad_any_cast);
  // A literal is read back as std::string, not as a character pointer.
  EventMessage text("hello");
  EXPECT_EQ(text.getParam<std::string>(), "hello");
}

// The group an entry sits in doesn't decide its prefix: two of these GlobalCanvas entries publish
// under "Game.". The full text is what picks the chain, so changing a prefix would cut off
// handlers registered by plain text.
TEST(MessageSystemEventsTest, GlobalCanvasGroupKeepsItsGamePrefixes) {
  EXPECT_EQ(MessageSystemEvents::GlobalCanvas::SetBallSkinStoreButtonVisiable.str(),
            "GlobalCanvas.SetBallSkinStoreButtonVisiable");
  EXPECT_EQ(MessageSystemEvents::GlobalCanvas::SetChallengeDialogVisiable.str(), "Game.SetChallengeDialogVisiable");
  EXPECT_EQ(MessageSystemEvents::GlobalCanvas::RefreshChallengeItems.str(), "Game.RefreshChallengeItems");
  EXPECT_EQ(MessageSystemEvents::Ball::OnReleaseConnectedTarget.str(), "Ball.OnReleaseConnectedTarget");
  EXPECT_EQ(MessageSystemEvents::Common::UpdateGameLanguage.str(), "Common.UpdateGameLanguage");
}

TEST_F(EventManagerTest, CatalogueNamesAndPlainTextReachTheSameChain) {
  bus.register_("Ball.TooFar", EventHandler::Of<&Recorder::OnEvent>(&a));
  bus.notify(MessageSystemEvents::Ball::TooFar);
  bus.notify(std::string("Ball.TooFar"));
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A"}));
  // This name isn't private to the test, and `a` goes away with the fixture.
  bus.unregister("Ball.TooFar", EventHandler::Of<&Recorder::OnEvent>(&a));
}

}  // namespace
