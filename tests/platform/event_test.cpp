// Multicast events and the identity of their handlers.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class Receiver {
public:
    void Hit() { ++hits; }
    void Other() { ++others; }
    int hits = 0, others = 0;
};

class EventsOnObjects : public TestSupport::EngineTest {};

class ObjReceiver : public Behaviour {
public:
    void Hit(int v) { sum += v; }
    int sum = 0;
};

// Two handlers are equal when both receiver and method match, so one bound anew can remove one
// added earlier. Equal handlers may be added more than once, and Remove takes out a single one: a
// is hit twice, then once, for 3.
TEST(Events, HandlerIdentityFollowsReceiverAndMethod) {
    Event<> ev;
    Receiver a, b;
    ev.Add(&a, &Receiver::Hit);
    ev.Add(&a, &Receiver::Hit);
    ev.Add(&b, &Receiver::Hit);
    ev.Invoke();
    EXPECT_EQ(a.hits, 2);
    ev.Remove(Bind(&a, &Receiver::Hit));  // made anew, still removes one
    ev.Remove(&a, &Receiver::Other);      // not registered: nothing
    ev.Invoke();
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 2);
    EXPECT_EQ(ev.count(), 2u);
    EXPECT_TRUE(Bind(&a, &Receiver::Hit) == Bind(&a, &Receiver::Hit));
    EXPECT_FALSE(Bind(&a, &Receiver::Hit) == Bind(&b, &Receiver::Hit));
    EXPECT_FALSE(Bind(&a, &Receiver::Hit) == Bind(&a, &Receiver::Other));
}

TEST(Events, LambdasAreEqualOnlyToThemselvesAndChangesApplyNextRun) {
    Event<int> ev;
    int total = 0;
    Handler<int> h = [&](int v) { total += v; };
    // The body is the same but it is a separate lambda, so removing it leaves h in place.
    Handler<int> same = [&](int v) { total += v; };
    ev += h;
    ev -= same;
    ev.Invoke(1);
    EXPECT_EQ(total, 1);
    // Declared before its lambda is assigned, so that the body can name it through the reference
    // and remove itself.
    Handler<int> self;
    self = [&](int v) {
        total += 100;
        ev -= self;
    };
    ev += self;
    ev.Invoke(1);  // self still runs in this run
    // h adds 1 and self adds 100 to the earlier 1, giving 102; the run after that has only h and
    // gives 103.
    EXPECT_EQ(total, 102);
    ev.Invoke(1);
    EXPECT_EQ(total, 103);
}

// An event may outlive its receivers: Invoke passes over a handler whose object was destroyed,
// with no Remove needed first.
TEST_F(EventsOnObjects, HandlersOfDestroyedObjectsAreSkipped) {
    Event<int> ev;
    auto* r = GameObject::Create("r")->AddComponent<ObjReceiver>();
    ev.Add(r, &ObjReceiver::Hit);
    ev.Invoke(2);
    EXPECT_EQ(r->sum, 2);
    Object::DestroyImmediate(r->gameObject());
    ev.Invoke(2);  // must not touch the dead receiver
    Frame();
}

}  // namespace
