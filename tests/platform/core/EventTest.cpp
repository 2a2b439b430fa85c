#include <gtest/gtest.h>

#include <string>

#include "platform/core/Event.h"

TEST(Event, HandlersChangingTheListWhileItRuns) {
    Event<int> event;
    std::string calls;
    Event<int>::Token self = 0, later = 0, added = 0;
    self = event.Subscribe([&](int v) {
        calls += "a" + std::to_string(v);
        event.Unsubscribe(self);  // a handler removing itself while it runs
    });
    event.Subscribe([&](int v) {
        calls += "b" + std::to_string(v);
        event.Unsubscribe(later);  // one further down the list
        if (added == 0) added = event.Subscribe([&](int w) { calls += "n" + std::to_string(w); });
    });
    later = event.Subscribe([&](int v) { calls += "c" + std::to_string(v); });

    event.Invoke(1);
    EXPECT_EQ(calls, "a1b1");                // c was unsubscribed before its turn; the newcomer waits
    EXPECT_EQ(event.SubscriberCount(), 2u);  // b and the newcomer
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, "b2n2");
}

TEST(Event, NestedInvokeAndClearInsideAHandler) {
    Event<> event;
    int outer = 0, inner = 0;
    event.Subscribe([&] {
        if (++outer == 1) event.Invoke();  // re-entrant: the nested call runs the same list
    });
    event.Subscribe([&] {
        ++inner;
        if (inner == 2) event.Clear();
    });
    event.Invoke();
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 2);
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke();
    EXPECT_EQ(outer + inner, 4);
}
