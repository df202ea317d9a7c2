/*
 * Checks how events, handles and pools behave when objects come and go, above all in the middle of
 * a raise. Listener records what reaches it, and as it also owns an event, a handler can destroy
 * the very event that is calling it. The tests rely on a delegate or handle being tied to one life
 * of its object and not just to its address.
 */
#include <gmock/gmock.h>

#include "engine/object/Event.h"
#include "engine/object/Pool.h"

namespace qa {
namespace {

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    void Count() { ++count; }

    Event<int> Spoke;
    std::vector<int> heard;
    int count = 0;
};

TEST(Event, CountsSubscriptionsAndRemovesThemByName) {
    Listener a;
    Listener b;
    Event<int> event;
    event += {&a, &Listener::Hear};
    event += {&a, &Listener::Hear};
    event += {&a, &Listener::Count};
    // Same method but another object, so nothing is removed.
    event -= {&b, &Listener::Hear};
    event(1);
    // Takes away one of the two equal subscriptions; the other still hears the 2.
    event -= {&a, &Listener::Hear};
    // Count is subscribed already, so this adds nothing. Otherwise the second raise would bring
    // the count to 3.
    event.AddOnce({&a, &Listener::Count});
    event(2);
    EXPECT_THAT(a.heard, testing::ElementsAre(1, 1, 2));
    EXPECT_EQ(a.count, 2);
}

TEST(Event, TheCensusOfHandlersComesBackToWhereItWas) {
    const std::int64_t before = EventHandlersHeld;
    {
        auto leaver = std::make_unique<Listener>();
        Listener stayer;
        Event<int> event;
        event += {leaver.get(), &Listener::Hear};
        event += {&stayer, &Listener::Hear};
        // A raise walks a copy while a handler edits the list.
        event += {&stayer, [&] { event -= {&stayer, &Listener::Hear}; }};
        EXPECT_EQ(EventHandlersHeld - before, 3);
        event(1);
        EXPECT_EQ(EventHandlersHeld - before, 2);
        // The dead listener's handler is still held. The next addition drops it and adds one, so
        // the census stays at 2.
        leaver.reset();
        event += {&stayer, &Listener::Count};
        EXPECT_EQ(EventHandlersHeld - before, 2) << "the stale one goes at the next edit";
    }
    EXPECT_EQ(EventHandlersHeld, before);
}

TEST(Event, CallsTheHandlersItHadWhenTheRaiseBegan) {
    Listener leaver;
    Listener joiner;
    Event<int> event;
    Delegate<int> swap;
    swap = {&leaver, [&] {
                event -= swap;
                event -= {&leaver, &Listener::Hear};
                event += {&joiner, &Listener::Hear};
                // The lambda clears the variable that holds it while it is still running, so the
                // raise has to keep its own hold on it. This must come after the removal above,
                // which needs the delegate to find itself.
                swap = nullptr;
            }};
    event += swap;
    event += {&leaver, &Listener::Hear};
    event(1);
    event(2);
    EXPECT_THAT(leaver.heard, testing::ElementsAre(1));
    EXPECT_THAT(joiner.heard, testing::ElementsAre(2));
}

TEST(Event, SurvivesAHandlerThatFreesTheEventAndALaterListener) {
    auto speaker = std::make_unique<Listener>();
    auto doomed = std::make_unique<Listener>();
    Listener last;
    speaker->Spoke += {speaker.get(), [&] {
                           // Destroys the event during its own raise. The raise must go on without
                           // touching it, skip the dead listener and still reach the last one.
                           speaker.reset();
                           doomed.reset();
                       }};
    speaker->Spoke += {doomed.get(), &Listener::Hear};
    speaker->Spoke += {&last, &Listener::Hear};
    speaker->Spoke(7);
    EXPECT_THAT(last.heard, testing::ElementsAre(7));
}

TEST(Handle, IsEmptyForAnOwnedObjectThatDroppedItselfAndCarriesOn) {
    Owned<Listener> owned = MakeOwned<Listener>();
    const Handle<Listener> handle = owned.get();
    Listener* self = owned.get();
    owned.reset();
    // The object must stay usable through a plain pointer until the sweep, although handles
    // already count it as gone.
    self->Count();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Handle<Listener>(self));
    EXPECT_THROW(handle->Count(), std::logic_error);
    Lifetime::Sweep();
    // A new object must not bring the old handle back to life.
    const Listener successor;
    EXPECT_FALSE(handle);
}

TEST(Pool, HandsAnObjectOutAgainAsSomeoneElse) {
    Pool<Listener> pool(1);
    Listener& first = pool.Take();
    const Handle<Listener> handle = &first;
    const Delegate<> count{&first, &Listener::Count};
    pool.Return(first);
    // A second return must have no effect; otherwise the pool would hold the object twice and the
    // last Take would hand it out again.
    pool.Return(first);

    Listener& second = pool.Take();
    ASSERT_EQ(&second, &first);
    // This delegate belongs to the object's earlier life, so calling it does nothing even though
    // the address is the same.
    count();
    EXPECT_EQ(second.count, 0);
    EXPECT_FALSE(handle);
    EXPECT_FALSE((count == Delegate<>{&second, &Listener::Count}));
    EXPECT_NE(&pool.Take(), &second);
}

} // namespace
} // namespace qa
