/*
 * Checks how a sliceable object's slice, result and anchor listeners are asked, in what order they
 * run, and what happens when the lists change or a listener fails. The listeners made by the
 * fixture append their names to one shared list, and tests compare that list with the expected
 * order. Object listeners belong to one handler, while the global ones are static and shared by
 * all handlers. The made listeners point back into the fixture, so none may be raised after its
 * test has ended.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "slicing/object/Dezera2REventHandling.h"
#include "tests/support/EngineFixture.h"

namespace {

using slicing::Dezera2REventHandling;
using Slice2DEvent = Dezera2REventHandling::Slice2DEvent;
using Slice2DResultEvent = Dezera2REventHandling::Slice2DResultEvent;

// The slice is a default one that serves only as the argument passed around, as no listener here
// reads its contents.
class EventHandlingTest : public test_support::EngineTest {
protected:
    // A slice listener that records its name and answers `answer`.
    Slice2DEvent Voter(std::string name, bool answer) {
        // The name and answer are captured by value, as the listener outlives this call. Two calls
        // with equal arguments still give two different listeners, which the removal test relies
        // on.
        return [this, name, answer](geometry::Slice2D&) {
            calls.push_back(name);
            return answer;
        };
    }
    Slice2DResultEvent Hearer(std::string name) {
        return [this, name](geometry::Slice2D&) { calls.push_back(name); };
    }

    geometry::Slice2D slice;
    Dezera2REventHandling handler;
    std::vector<std::string> calls;
};

TEST_F(EventHandlingTest, SliceEventAnswersWithItsLastListener) {
    struct Case {
        std::vector<bool> answers;
        bool expected;
    };
    // No listener at all means yes. The two mixed pairs tell the last answer from a vote:
    // requiring all would give false for {false, true}, and accepting any would give true for
    // {true, false}.
    const std::vector<Case> cases = {
        {{}, true},
        {{false}, false},
        {{false, true}, true},
        {{true, false}, false},
        {{false, false, true}, true},
    };
    for (const Case& c : cases) {
        Dezera2REventHandling object;
        std::vector<std::string> expectedCalls;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            object.sliceEvent.Add(Voter(std::to_string(i), c.answers[i]));
            Dezera2REventHandling::globalSliceEvent.Add(Voter("g" + std::to_string(i), c.answers[i]));
            expectedCalls.push_back(std::to_string(i));
        }
        // The global raise of the previous case also wrote its names here, so the record is
        // emptied before each object raise.
        calls.clear();
        EXPECT_EQ(object.SliceEvent(slice), c.expected) << c.answers.size() << " listeners";
        EXPECT_EQ(calls, expectedCalls);  // every listener is asked
        EXPECT_EQ(Dezera2REventHandling::GlobalSliceEvent(slice), c.expected);
        // The handler is new in each pass but the global list is static, so it would otherwise
        // carry this case's listeners into the next.
        Dezera2REventHandling::globalSliceEvent.Clear();
    }
}

TEST_F(EventHandlingTest, RemoveTakesOutTheLastOccurrence) {
    const Slice2DEvent a = Voter("a", true);
    const Slice2DEvent b = Voter("b", false);
    handler.sliceEvent.Add(a);
    handler.sliceEvent.Add(b);
    handler.sliceEvent.Add(a);
    // The list is a, b, a. Taking out the last a leaves a, b and the answer false; taking out the
    // first would leave b, a and the answer true.
    handler.sliceEvent.Remove(a);
    EXPECT_FALSE(handler.SliceEvent(slice));  // b answers last now
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // A listener that is not in the list, even one doing the same, changes nothing.
    handler.sliceEvent.Remove(Voter("a", true));
    EXPECT_EQ(handler.sliceEvent.Count(), 2u);
}

TEST_F(EventHandlingTest, ChangesDuringARaiseDoNotChangeThatRaise) {
    Slice2DEvent late = Voter("late", false);
    Slice2DEvent self;
    // The variable is captured by reference and filled by this assignment, so the listener can
    // name itself when it is removed.
    self = [&](geometry::Slice2D&) {
        calls.push_back("self");
        handler.sliceEvent.Remove(self);
        handler.sliceEvent.Add(late);
        return true;
    };
    handler.sliceEvent.Add(self);
    handler.sliceEvent.Add(Voter("second", true));
    // The raise works on the list as it was at the start: "second" still runs after the removal
    // before it, "late" does not run yet, and the answer true comes from "second".
    EXPECT_TRUE(handler.SliceEvent(slice));
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));

    calls.clear();
    // The next raise sees both changes, so "late" now answers last with false.
    EXPECT_FALSE(handler.SliceEvent(slice));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

TEST_F(EventHandlingTest, ResultRaisesObjectGlobalThenAnchorEvents) {
    // The listeners are added in a different order from the one expected below, so the sequence
    // between the lists can come only from Result.
    handler.anchorSliceResultEvent.Add(Hearer("anchor"));
    Dezera2REventHandling::anchorGlobalSliceResultEvent.Add(Hearer("anchorGlobal"));
    Dezera2REventHandling::globalSliceResultEvent.Add(Hearer("global"));
    handler.sliceResultEvent.Add(Hearer("object"));
    handler.sliceResultEvent.Add(Hearer("object2"));

    handler.Result(slice);
    EXPECT_EQ(calls, (std::vector<std::string>{"object", "object2", "global", "anchor", "anchorGlobal"}));

    calls.clear();
    // Result has already raised the anchor events by itself, so calling both for one slice would
    // tell the anchor listeners twice.
    handler.AnchorResult(slice);
    EXPECT_EQ(calls, (std::vector<std::string>{"anchor", "anchorGlobal"}));

    // Another object's handler hears only the process-wide results.
    calls.clear();
    Dezera2REventHandling other;
    other.Result(slice);
    EXPECT_EQ(calls, (std::vector<std::string>{"global", "anchorGlobal"}));
}

TEST_F(EventHandlingTest, ResultListenersHearTheSameResult) {
    geometry::Slice2D* heard = nullptr;
    Dezera2REventHandling::globalSliceResultEvent.Add([&](geometry::Slice2D& s) { heard = &s; });
    handler.Result(slice);
    // The same address means that listeners get the caller's own object and not a copy, so a
    // change made by one is seen by the next.
    EXPECT_EQ(heard, &slice);
}

TEST_F(EventHandlingTest, ClearEventsLeavesTheGlobalListeners) {
    handler.sliceEvent.Add(Voter("object", false));
    handler.anchorSliceEvent.Add(Voter("anchor", false));
    handler.sliceResultEvent.Add(Hearer("objectResult"));
    handler.anchorSliceResultEvent.Add(Hearer("anchorResult"));
    Dezera2REventHandling::globalSliceEvent.Add(Voter("global", false));
    Dezera2REventHandling::globalSliceResultEvent.Add(Hearer("globalResult"));

    handler.ClearEvents();
    // The removed listeners answered false, so true can come only from an emptied list.
    EXPECT_TRUE(handler.SliceEvent(slice));
    EXPECT_TRUE(handler.AnchorSliceEvent(slice));
    EXPECT_FALSE(Dezera2REventHandling::GlobalSliceEvent(slice));
    handler.Result(slice);
    EXPECT_EQ(calls, (std::vector<std::string>{"global", "globalResult"}));
}

TEST_F(EventHandlingTest, AFailingListenerStopsTheRaiseAndReachesTheCaller) {
    handler.sliceEvent.Add(Voter("first", true));
    handler.sliceEvent.Add([](geometry::Slice2D&) -> bool { throw std::runtime_error("listener failed"); });
    handler.sliceEvent.Add(Voter("after", true));
    // The exception passes through the raise uncaught. Listeners before the failing one have
    // already run and those after it are skipped, with no answer for the caller.
    EXPECT_THROW(handler.SliceEvent(slice), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventHandlingTest, EmptyListenerIsRefused) {
    // An empty std::function throws when called, so it is refused on adding, with a logged
    // message, and the list stays usable.
    handler.sliceEvent.Add(Slice2DEvent{});
    handler.sliceResultEvent.Add(std::function<void(geometry::Slice2D&)>{});
    EXPECT_FALSE(handler.sliceEvent.HasListeners());
    EXPECT_FALSE(handler.sliceResultEvent.HasListeners());
    EXPECT_EQ(log().Count("an empty listener cannot be added"), 2);
    EXPECT_TRUE(handler.SliceEvent(slice));
}

// The engine's reset between tests leaves no process-wide listener behind.
TEST_F(EventHandlingTest, EngineResetDropsGlobalListeners) {
    Dezera2REventHandling::globalSliceEvent.Add(Voter("global", false));
    engine::Runtime::Reset();
    // The listener added above answers false, so true shows that the reset removed it.
    EXPECT_TRUE(Dezera2REventHandling::GlobalSliceEvent(slice));
}

}  // namespace
