/*
 * Checks the queue of delayed calls alone, without a game: the fixture binds InvokeSystem in its
 * own container and ticks it by hand. Calls append letters to a string and Passes adds a bar per
 * tick, so the expected text shows both the pass and the order in which calls ran.
 */
#include <gmock/gmock.h>

#include "engine/object/Container.h"
#include "game/core/timers/InvokeSystem.h"
#include "support/ExpectedErrors.h"

namespace qa {

namespace {

struct Caller : Object {
    void A() { calls += 'A'; }
    void B() { calls += 'B'; }

    std::string calls;
};

class InvokeSystemTest : public testing::Test {
protected:
    InvokeSystemTest() { _services.Bind<InvokeSystem>(); }

    /// What is called in each of that many passes of half a second, with a bar after each pass.
    std::string Passes(int count) {
        for (int i = 0; i < count; ++i) {
            InvokeSystem::Tick(0.5F);
            _caller.calls += '|';
        }
        // The record is emptied as it is returned, so a later check sees new calls only.
        return std::exchange(_caller.calls, {});
    }

    Container _services;
    Caller _caller;
    const Delegate<> _a{&_caller, &Caller::A};
    const Delegate<> _b{&_caller, &Caller::B};
};

// The zero delay fires in the first pass, and the call it adds for the next frame still runs in
// that same pass. In the third pass B precedes A because it was added first.
TEST_F(InvokeSystemTest, CallsFireWhenDueInTheOrderAdded) {
    InvokeSystem::StartInvoke(_b, 1.5F);
    InvokeSystem::NextFrame(_a, 3);
    InvokeSystem::StartInvoke({&_caller, [this] { InvokeSystem::NextFrame(_a); }}, 0);
    EXPECT_EQ(Passes(4), "A||BA||");
}

// With the check on, a call is skipped if its object already has one waiting, even for another
// method. The call being run no longer counts, so it can add B.
TEST_F(InvokeSystemTest, TheCheckLooksAtTheObjectAndIgnoresWhatIsDue) {
    InvokeSystem::StartInvoke({&_caller, [this] { InvokeSystem::StartInvoke(_b, 1, true); }}, 0.5F);
    InvokeSystem::StartInvoke(_a, 0.5F, true);
    InvokeSystem::NextFrame(_a, true);
    EXPECT_EQ(Passes(3), "|B||");
}

// A loses its call at 0.5 and keeps those at 1 and 1.5; B loses all three.
TEST_F(InvokeSystemTest, CancelTakesTheEarliestOrAll) {
    for (const float time : {0.5F, 1.0F, 1.5F}) {
        InvokeSystem::StartInvoke(_a, time);
        InvokeSystem::StartInvoke(_b, time);
    }
    InvokeSystem::CancelInvoke(_a);
    InvokeSystem::CancelInvoke(_b, true);
    EXPECT_EQ(Passes(3), "|A|A|");
}

// A throwing call is logged and the queue goes on. Clear also drops B, which was due later in the
// same pass.
TEST_F(InvokeSystemTest, ACallbackMayFailOrClearTheQueue) {
    const ExpectedErrors errors;
    InvokeSystem::NextFrame(_a);
    InvokeSystem::NextFrame({&_caller, [] { throw std::runtime_error("broken"); }});
    InvokeSystem::NextFrame({&_caller, [] { InvokeSystem::Clear(); }}, 2);
    InvokeSystem::NextFrame(_b, 2);
    EXPECT_EQ(Passes(3), "A|||");
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("broken"));
}

// The second call replaces the first, Clear leaves it alone, and ordinary ticks do not bring it
// nearer.
TEST_F(InvokeSystemTest, TheExternalSlotHoldsOneCallAndHasItsOwnClock) {
    InvokeSystem::StartExternalInvoke(_a, 1);
    InvokeSystem::StartExternalInvoke(_b, 2);
    InvokeSystem::Clear();
    InvokeSystem::ForceTick();
    EXPECT_EQ(Passes(2), "||");
    InvokeSystem::ForceTick();
    InvokeSystem::ForceTick();
    EXPECT_EQ(_caller.calls, "B");
}

} // namespace

} // namespace qa
