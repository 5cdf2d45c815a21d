/*
 * Checks what a handler list does when its own handlers change it during a call. Handlers append
 * short names to a vector, and that order is compared with the expected one. Invoke runs the
 * handlers present when it started, while InvokeCurrent leaves out those removed since; neither
 * runs a handler added during the call.
 */
#include "engine/core/EventList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using List = engine::EventList<>;

enum class Mode { Snapshot, Current };

void Call(const List& list, Mode mode) {
    if (mode == Mode::Snapshot)
        list.Invoke();
    else
        list.InvokeCurrent();
}

// Three handlers a, b, c; during its first call `a` changes the list, then
// the list is called twice.
TEST(EventListTest, ChangesDuringACallFollowTheCallsRule) {
    struct Case {
        const char* name;
        Mode mode;
        // A plain function pointer, so the lambdas in the table can't capture anything and get the
        // list, the ids and the log as arguments.
        void (*change)(List& list, int a, int b, int c, Calls& calls);
        Calls calls;
    };
    const Case cases[] = {
        {"removes a later one",
         Mode::Snapshot,
         [](List& l, int, int b, int, Calls&) { l.Remove(b); },
         {"a", "b", "c", "a", "c"}},
        {"removes a later one",
         Mode::Current,
         [](List& l, int, int b, int, Calls&) { l.Remove(b); },
         {"a", "c", "a", "c"}},
        {"removes itself",
         Mode::Current,
         [](List& l, int a, int, int, Calls&) { l.Remove(a); },
         {"a", "b", "c", "b", "c"}},
        {"clears", Mode::Snapshot, [](List& l, int, int, int, Calls&) { l.Clear(); }, {"a", "b", "c"}},
        {"clears", Mode::Current, [](List& l, int, int, int, Calls&) { l.Clear(); }, {"a"}},
        {"adds one",
         Mode::Current,
         [](List& l, int, int, int, Calls& calls) { l.Add([&calls] { calls.push_back("d"); }); },
         {"a", "b", "c", "a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.mode == Mode::Snapshot ? " (snapshot)" : " (current)"));
        List list;
        Calls calls;
        bool changed = false;
        int a = 0, b = 0, cc = 0;
        a = list.Add([&] {
            calls.push_back("a");
            // exchange returns the old value, so the change happens in the first call only. The
            // ids are captured by reference because b and cc are still 0 when this handler is
            // added.
            if (!std::exchange(changed, true)) c.change(list, a, b, cc, calls);
        });
        b = list.Add([&] { calls.push_back("b"); });
        cc = list.Add([&] { calls.push_back("c"); });
        Call(list, c.mode);
        Call(list, c.mode);
        EXPECT_EQ(calls, c.calls);
    }
}

// The outer call logs a0, and the nested one logs a1 and b2 and removes b. A snapshot call then
// still runs b, giving a second b2; a current call skips it. "late" is never called, but it
// counts, so two handlers remain.
TEST(EventListTest, ANestedCallSeesTheListOfItsOwnStart) {
    for (Mode mode : {Mode::Snapshot, Mode::Current}) {
        SCOPED_TRACE(mode == Mode::Snapshot ? "snapshot" : "current");
        List list;
        Calls calls;
        int depth = 0;
        int b = 0;
        list.Add([&] {
            calls.push_back("a" + std::to_string(depth));
            if (depth++ == 0) {
                Call(list, mode);  // the inner call takes b out
                list.Add([&] { calls.push_back("late"); });
            }
        });
        b = list.Add([&] {
            calls.push_back("b" + std::to_string(depth));
            list.Remove(b);
        });
        Call(list, mode);
        const Calls expected =
            mode == Mode::Snapshot ? Calls{"a0", "a1", "b2", "b2"} : Calls{"a0", "a1", "b2"};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(list.Count(), 2u);
    }
}

TEST(EventListTest, AHandlerRemovedDuringItsOwnCallLivesUntilTheCallEnds) {
    engine::EventList<int> list;
    int id = 0;
    int seen = 0;
    auto state = std::make_shared<std::vector<int>>(1000, 7);
    id = list.Add([&, state](int v) {
        list.Clear();
        seen = (*state)[999] + v;  // the closure still holds its state here
    });
    // The closure now holds the only reference to the vector. If Clear destroyed the running
    // handler, the read after it would touch freed memory; instead it finds 7, and 7 + 1 = 8.
    state.reset();
    list.Invoke(1);
    EXPECT_EQ(seen, 8);
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Contains(id));
}

TEST(EventListTest, IdsRemovalAndEmptyHandlers) {
    engine::HandlerList<std::string> names;
    const int first = names.Add("x");
    const int second = names.Add("y");
    const int third = names.Add("x");
    EXPECT_EQ(first, 1);
    EXPECT_NE(first, second);
    // The search runs from the end: "x" was added first and third, and the third goes.
    ASSERT_NE(names.RemoveLastIf([](const auto& e) { return e.handler == "x"; }), nullptr);
    EXPECT_TRUE(names.Contains(first));
    EXPECT_FALSE(names.Contains(third));
    const auto gone = names.Remove(second);
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->removed);
    EXPECT_EQ(names.Remove(second), nullptr) << "a second removal changes nothing";
    // Ids start at 1, so 0 never names an entry.
    EXPECT_EQ(names.Remove(0), nullptr);
    EXPECT_EQ(names.Count(), 1u);

    List list;
    int calls = 0;
    // An empty handler takes a place in the list and is counted, but both kinds of call skip it.
    list.Add(nullptr);
    list.Add([&] { ++calls; });
    list.Invoke();
    list.InvokeCurrent();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(list.Count(), 2u);
}

// The handlers add 1, 10 and 100, so the total tells which ran. Only a's handler may, once, which
// leaves 1.
TEST(EventListTest, EmptyListsStayApartAsTheyFillAndClear) {
    List a, b;
    int calls = 0;
    a.Add([&] { ++calls; });
    EXPECT_TRUE(b.Empty());
    const auto emptySnapshot = b.Snapshot();
    b.Add([&] { calls += 10; });
    EXPECT_TRUE(emptySnapshot->empty()) << "a snapshot of an empty list stays empty";
    b.Clear();
    a.Invoke();
    b.Invoke();
    EXPECT_EQ(calls, 1);
    a.Clear();
    List c;
    c.Add([&] { calls += 100; });
    a.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c.Count(), 1u);
}

}  // namespace
