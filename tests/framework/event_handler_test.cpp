/*
 * Drives a static event bus that keeps a chain of handlers for each event name, globally and
 * separately for each owner object. The tests register handlers, most made with Bind, execute an
 * event by name and compare what the listeners wrote to one shared call log, so both the set of
 * handlers run and their order are checked. The fixture clears that log before each test. Later
 * tests change or clear the bus from inside a running handler, and use the bus as a component
 * whose life cycle clears the owned chains.
 */
#include "framework/templates/event_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "support/engine_fixture.h"

using Platform::Bind;
using Platform::GameObject;
using Platform::Handler;
using Platform::Object;
using Tarn::Utility::EventHandler;

namespace event_handler_test {

// The static list is built on first use and outlives a single test, which is why SetUp has to
// clear it. Sharing one list between receivers is what makes the order across listeners visible.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Stands in for the vehicle physics package's trailer component.
class Trailer : public Platform::Behaviour {};

// Its methods cover the handler kinds the tests need: no argument, a pointer, an int, and an int
// with a float. OnInt writes to ints alone, so tests that use it must look there and not in
// Calls().
class Listener : public Platform::Behaviour {
public:
    // Set by MakeListener after the component is added, so it is still empty while AddComponent
    // runs.
    std::string label;
    std::vector<Trailer*> trailers;
    std::vector<int> ints;

    void OnPing() { Calls().push_back(label); }
    void OnOther() { Calls().push_back(label + ":other"); }
    // The log entry shows the order of calls; the stored pointer shows which argument arrived,
    // null included.
    void OnAttachedTrailer(Trailer* trailer) {
        Calls().push_back(label + ":trailer");
        trailers.push_back(trailer);
    }
    void OnInt(int value) { ints.push_back(value); }
    // The float is cut to an int because std::to_string would print 2.000000; label a with 1 and
    // 2.0f logs "a:1,2".
    void OnTwo(int a, float b) { Calls().push_back(label + ":" + std::to_string(a) + "," + std::to_string(int(b))); }

    // Unregisters itself and registers OnOther while the chain runs.
    void OnPingOnce() {
        Calls().push_back(label + ":once");
        // A freshly bound handler works as the key because handlers compare by receiver and
        // method.
        EventHandler::UnregisterEvent("Ping", Bind(this, &Listener::OnPingOnce));
        // The replacement goes to the end of the chain: with b registered behind a, the next run
        // gives b first and then a:other.
        EventHandler::RegisterEvent("Ping", Bind(this, &Listener::OnOther));
    }
    // Logs before clearing, so its entry precedes whatever a listener of the clear event writes.
    // It does not execute Ping itself.
    void OnClearAndPing() {
        Calls().push_back(label + ":clear");
        EventHandler::ClearTable();
    }
};

}  // namespace event_handler_test

using namespace event_handler_test;

namespace {

class EventHandlerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so entries logged during it are dropped as well.
        EngineTest::SetUp();
        Calls().clear();
    }
    // Each listener gets its own GameObject, so its gameObject() can also serve as a distinct
    // event owner.
    Listener* MakeListener(const std::string& label) {
        auto* l = GameObject::Create(label)->AddComponent<Listener>();
        l->label = label;
        return l;
    }
};

TEST_F(EventHandlerTest, UnknownNamesAndOwnersDoNothing) {
    Listener* a = MakeListener("a");
    // Null means that no chain exists for the name; a chain that was emptied is still returned, as
    // a later test shows.
    EXPECT_EQ(EventHandler::GetDelegate("Never"), nullptr);
    EXPECT_EQ(EventHandler::GetDelegate(a->gameObject(), "Never"), nullptr);
    EXPECT_NO_THROW(EventHandler::ExecuteEvent("Never"));
    EXPECT_NO_THROW(EventHandler::ExecuteEvent(a->gameObject(), "Never", 3));
    EXPECT_NO_THROW(EventHandler::UnregisterEvent("Never", Bind(a, &Listener::OnPing)));
    EXPECT_NO_THROW(EventHandler::UnregisterEvent(a->gameObject(), "Never", Bind(a, &Listener::OnPing)));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventHandlerTest, HandlersRunInOrderAndAreRemovedByAHandlerMadeAnew) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    EventHandler::RegisterEvent("Ping", Bind(b, &Listener::OnPing));
    // The same receiver and method may be registered twice; both entries are kept and both run.
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    EventHandler::ExecuteEvent("Ping");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b", "a"}));

    // Each Bind makes a new handler; it removes the last equal one only.
    EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnPing));
    Calls().clear();
    EventHandler::ExecuteEvent("Ping");
    // Removing the first equal entry instead would leave b before a, so this order proves that the
    // last one went.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b"}));

    // Same receiver, other method: not equal, nothing removed.
    EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnOther));
    EXPECT_EQ(EventHandler::GetDelegate("Ping")->count(), 2u);
}

TEST_F(EventHandlerTest, EmptiedChainStaysAndAcceptsAnyKind) {
    Listener* a = MakeListener("a");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnPing));
    // Removing the last handler leaves the chain object in the table, so callers have to tell null
    // from empty.
    const EventHandler::Chain* chain = EventHandler::GetDelegate("Ping");
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->empty());
    EventHandler::ExecuteEvent("Ping");
    EXPECT_TRUE(Calls().empty());
    // Unregistering from an empty chain, of any kind, does nothing.
    EXPECT_NO_THROW(EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnInt)));

    // The chain held handlers without arguments before. Once it is empty it takes on the kind of
    // the next handler, so the int 5 below matches.
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnInt));
    EventHandler::ExecuteEvent("Ping", 5);
    EXPECT_EQ(a->ints, (std::vector<int>{5}));
}

TEST_F(EventHandlerTest, ExecuteMatchesTheChainsKindExactly) {
    Listener* a = MakeListener("a");
    EventHandler::RegisterEvent("NoArg", Bind(a, &Listener::OnPing));
    EventHandler::RegisterEvent("IntArg", Bind(a, &Listener::OnInt));
    EventHandler::RegisterEvent("TwoArgs", Bind(a, &Listener::OnTwo));

    // A mismatch in kind is silent on execution: no handler runs and nothing is thrown, unlike
    // registration with the wrong kind.
    EventHandler::ExecuteEvent("NoArg", 1);       // one argument against none
    EventHandler::ExecuteEvent("IntArg");         // none against one
    EventHandler::ExecuteEvent("IntArg", 2.0f);   // float against int
    // C++ would convert 2L to int in a plain call, but the bus compares the deduced argument types
    // and converts nothing.
    EventHandler::ExecuteEvent("IntArg", 2L);     // long against int
    EventHandler::ExecuteEvent("TwoArgs", 1, 2);  // (int, int) against (int, float)
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(a->ints.empty());

    EventHandler::ExecuteEvent("IntArg", 9);
    // The f suffix matters: a bare 2 would deduce int and miss the (int, float) chain, as shown
    // above.
    EventHandler::ExecuteEvent("TwoArgs", 1, 2.0f);
    EXPECT_EQ(a->ints, (std::vector<int>{9}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:1,2"}));
}

TEST_F(EventHandlerTest, RegisteringOrUnregisteringAnotherKindThrowsAndLeavesTheChain) {
    Listener* a = MakeListener("a");
    GameObject* owner = GameObject::Create("owner");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    EventHandler::RegisterEvent(owner, "Ping", Bind(a, &Listener::OnPing));

    EXPECT_THROW(EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnInt)), Tarn::ArgumentException);
    EXPECT_THROW(EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnInt)), Tarn::ArgumentException);
    EXPECT_THROW(EventHandler::RegisterEvent(owner, "Ping", Bind(a, &Listener::OnAttachedTrailer)),
                 Tarn::ArgumentException);
    // Naming the standard type here shows that callers can catch this failure without knowing
    // Tarn::ArgumentException.
    EXPECT_THROW(EventHandler::UnregisterEvent(owner, "Ping", Bind(a, &Listener::OnInt)), std::invalid_argument);

    // One handler and an unchanged kind show that the failed calls were refused before they
    // altered the chain; Is<>() with an empty list asks for the kind without arguments.
    EXPECT_EQ(EventHandler::GetDelegate("Ping")->count(), 1u);
    EXPECT_TRUE(EventHandler::GetDelegate("Ping")->Is<>());
    EventHandler::ExecuteEvent("Ping");
    EventHandler::ExecuteEvent(owner, "Ping");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventHandlerTest, OwnedEventsReachOnlyTheirOwnersHandlers) {
    Listener* truckA = MakeListener("truckA");
    Listener* truckB = MakeListener("truckB");
    Listener* hud = MakeListener("hud");
    Trailer* trailer = GameObject::Create("trailer")->AddComponent<Trailer>();
    GameObject* vehicleA = truckA->gameObject();
    GameObject* vehicleB = truckB->gameObject();

    EventHandler::RegisterEvent(vehicleA, "OnAttachedTrailer", Bind(truckA, &Listener::OnAttachedTrailer));
    // The owner is just the key: hud sits on another object and still receives the events of
    // vehicleA.
    EventHandler::RegisterEvent(vehicleA, "OnAttachedTrailer", Bind(hud, &Listener::OnAttachedTrailer));
    EventHandler::RegisterEvent(vehicleB, "OnAttachedTrailer", Bind(truckB, &Listener::OnAttachedTrailer));
    // A handler without arguments is accepted here although the owned chains of this name take a
    // Trailer*, since kinds are compared within one chain.
    EventHandler::RegisterEvent("OnAttachedTrailer", Bind(hud, &Listener::OnPing));

    EventHandler::ExecuteEvent(vehicleA, "OnAttachedTrailer", trailer);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"truckA:trailer", "hud:trailer"}));
    EXPECT_EQ(truckA->trailers, (std::vector<Trailer*>{trailer}));
    EXPECT_EQ(hud->trailers, (std::vector<Trailer*>{trailer}));
    EXPECT_TRUE(truckB->trailers.empty());

    // The global chain of the same name is another chain.
    Calls().clear();
    EventHandler::ExecuteEvent("OnAttachedTrailer");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hud"}));

    // An owner that registered nothing, and a typed "none" argument.
    Calls().clear();
    // This object was never used as an owner, so the handlers of the two vehicles must stay
    // silent.
    EventHandler::ExecuteEvent(trailer->gameObject(), "OnAttachedTrailer", trailer);
    EXPECT_TRUE(Calls().empty());
    // A bare nullptr would deduce std::nullptr_t and not match the chain; the cast keeps the kind
    // Trailer*.
    EventHandler::ExecuteEvent(vehicleB, "OnAttachedTrailer", static_cast<Trailer*>(nullptr));
    EXPECT_EQ(truckB->trailers, (std::vector<Trailer*>{nullptr}));
}

TEST_F(EventHandlerTest, ChangesMadeWhileAChainRunsApplyToTheNextRun) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPingOnce));
    EventHandler::RegisterEvent("Ping", Bind(b, &Listener::OnPing));

    EventHandler::ExecuteEvent("Ping");
    // The handler has already removed itself and added OnOther, yet a:other is missing and b still
    // runs: a run works through the handlers that were present when it began.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:once", "b"}));
    Calls().clear();
    EventHandler::ExecuteEvent("Ping");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b", "a:other"}));
}

TEST_F(EventHandlerTest, SingleHandlerRemovingItselfRunsOnce) {
    Listener* a = MakeListener("a");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPingOnce));
    EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnOther));  // not registered: no change
    EventHandler::ExecuteEvent("Ping");
    // By now the run above has put OnOther into the chain, so this call does remove it and the
    // second run finds nothing.
    EventHandler::UnregisterEvent("Ping", Bind(a, &Listener::OnOther));
    EventHandler::ExecuteEvent("Ping");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:once"}));
}

TEST_F(EventHandlerTest, FailingHandlerStopsItsChainAndReachesTheCaller) {
    Listener* a = MakeListener("a");
    // A plain lambda has no receiver to bind, so it is wrapped in Handler<> directly; the empty
    // list gives it the kind without arguments.
    EventHandler::RegisterEvent("Ping", Handler<>([] {
                                    Calls().push_back("thrower");
                                    throw std::runtime_error("boom");
                                }));
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    EXPECT_THROW(EventHandler::ExecuteEvent("Ping"), std::runtime_error);
    // OnPing sits behind the throwing handler and must leave no entry.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"thrower"}));
}

TEST_F(EventHandlerTest, DestroyedReceiverIsSkipped) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    EventHandler::RegisterEvent("Ping", Bind(b, &Listener::OnPing));
    // The handler of a is deliberately left registered, so it is the bus that has to cope with a
    // receiver that is gone.
    Object::DestroyImmediate(a->gameObject());
    Frame();
    EventHandler::ExecuteEvent("Ping");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b"}));
}

TEST_F(EventHandlerTest, ClearTableEmptiesOwnedEventsKeepsGlobalOnesAndAnnouncesIt) {
    Listener* a = MakeListener("a");
    Listener* watcher = MakeListener("watcher");
    GameObject* owner = GameObject::Create("owner");
    EventHandler::RegisterEvent(owner, "Ping", Bind(a, &Listener::OnPing));
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    // ClearTable executes this global event, which lets the watcher count the clears.
    EventHandler::RegisterEvent("OnEventHandlerClear", Bind(watcher, &Listener::OnPing));

    EventHandler::ClearTable();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"watcher"}));
    // Clearing drops the owned chain altogether, so the lookup gives null and not an empty chain
    // as after UnregisterEvent.
    EXPECT_EQ(EventHandler::GetDelegate(owner, "Ping"), nullptr);
    Calls().clear();
    EventHandler::ExecuteEvent(owner, "Ping");
    EventHandler::ExecuteEvent("Ping");
    // The single entry comes from the global chain; the owned run before it found nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a"}));
}

TEST_F(EventHandlerTest, ClearingFromInsideAnOwnedChainFinishesThatRun) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    GameObject* owner = GameObject::Create("owner");
    EventHandler::RegisterEvent(owner, "Ping", Bind(a, &Listener::OnClearAndPing));
    EventHandler::RegisterEvent(owner, "Ping", Bind(b, &Listener::OnPing));
    EventHandler::ExecuteEvent(owner, "Ping");
    // The clear drops the chain in the middle of its own run, and b must still be called, so the
    // run cannot depend on the table entry surviving.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:clear", "b"}));
    EXPECT_EQ(EventHandler::GetDelegate(owner, "Ping"), nullptr);
}

TEST_F(EventHandlerTest, BusComponentClearsOnWakeDisableAndDestroyButNotOnDeactivation) {
    Listener* watcher = MakeListener("watcher");
    EventHandler::RegisterEvent("OnEventHandlerClear", Bind(watcher, &Listener::OnPing));
    GameObject* owner = GameObject::Create("owner");
    // Reads a missing chain as 0, so a cleared owner and one that never registered look alike.
    auto ownedCount = [&] {
        const EventHandler::Chain* c = EventHandler::GetDelegate(owner, "Ping");
        return c ? c->count() : 0u;
    };
    auto registerOwned = [&] { EventHandler::RegisterEvent(owner, "Ping", Bind(watcher, &Listener::OnOther)); };

    // Registered before the component is added, so that waking has something to clear.
    registerOwned();
    GameObject* busObject = GameObject::Create("EventHandler");
    auto* bus = busObject->AddComponent<EventHandler>();
    EXPECT_EQ(Calls().size(), 1u) << "wake";
    EXPECT_EQ(ownedCount(), 0u);

    registerOwned();
    busObject->SetActive(false);
    EXPECT_EQ(Calls().size(), 1u) << "deactivating the object";
    EXPECT_EQ(ownedCount(), 1u);
    // The object is active again before the component is toggled, so the next clear can be put
    // down to SetEnabled alone.
    busObject->SetActive(true);

    bus->SetEnabled(false);
    EXPECT_EQ(Calls().size(), 2u) << "disabling the component";
    EXPECT_EQ(ownedCount(), 0u);
    bus->SetEnabled(true);

    registerOwned();
    Object::DestroyImmediate(busObject);
    // Two earlier clears plus one for the disable and one for the destroy make 4; the sum also
    // shows that enabling the component again announced nothing.
    EXPECT_EQ(Calls().size(), 4u) << "destruction: disable, then destroy";
    EXPECT_EQ(ownedCount(), 0u);
}

TEST_F(EventHandlerTest, NewEngineRunStartsWithEmptyTables) {
    Listener* a = MakeListener("a");
    EventHandler::RegisterEvent("Ping", Bind(a, &Listener::OnPing));
    Platform::Engine::Init();
    // ClearTable keeps global chains, but a new engine run drops them too, so the lookup gives
    // null.
    EXPECT_EQ(EventHandler::GetDelegate("Ping"), nullptr);
}

}  // namespace
