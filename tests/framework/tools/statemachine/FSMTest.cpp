// The state machine over recording states: change, revert, deferred change,
// global state and dispose, checked by the order of the calls the states see.

#include "framework/tools/statemachine/FSM.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tools/statemachine/FSMInsight.h"

namespace Corvane::test {
namespace {

using Calls = std::vector<std::string>;

// Records "<call> <name>" in the owner for every call it gets.
class Recording : public IFSMState<Calls*> {
public:
    explicit Recording(std::string n) : name(std::move(n)) {}
    void Enter(Calls* c) override { c->push_back("Enter " + name); }
    void Execute(Calls* c) override { c->push_back("Execute " + name); }
    void Exit(Calls* c) override { c->push_back("Exit " + name); }
    std::string name;
};
// Walk and Run add nothing but a class of their own, which the queries by class and by class name
// need.
class Walk : public Recording {
public:
    using Recording::Recording;
};
class Run : public Recording {
public:
    using Recording::Recording;
};

// The machine under test with its states. fsm holds the address of calls, so a Machine must not be
// copied or moved: the copy would still write to the old list.
struct Machine {
    Calls calls;
    FSM<Calls*> fsm{&calls};
    std::shared_ptr<Recording> a = std::make_shared<Walk>("A");
    std::shared_ptr<Recording> b = std::make_shared<Run>("B");
    std::shared_ptr<Recording> any = std::make_shared<Recording>("Any");
};

TEST(FSMTest, TransitionsCallExitAndEnterInOrderAndTrackThePreviousState) {
    struct Case {
        const char* name;
        std::function<void(Machine&)> run;
        Calls calls;
        const char* current;   // "" for none
        const char* previous;  // "" for none
    };
    const std::vector<Case> cases = {
        {"change, change, revert",
         [](Machine& m) {
             m.fsm.ChangeState(m.a);
             m.fsm.ChangeState(m.b);
             // Reverting is a normal change, so the state just left becomes the previous one and a
             // second revert would go back to B.
             m.fsm.RevertToPreviousState();
         },
         {"Enter A", "Exit A", "Enter B", "Exit B", "Enter A"},
         "A",
         "B"},
        {"same state twice",
         [](Machine& m) {
             m.fsm.ChangeState(m.b);
             m.fsm.ChangeState(m.a);
             // Changing to the current state exits and enters it again but leaves the previous
             // state at B, so a revert never leads to the same state.
             m.fsm.ChangeState(m.a);
         },
         {"Enter B", "Exit B", "Enter A", "Exit A", "Enter A"},
         "A",
         "B"},
        {"missing state does nothing",
         [](Machine& m) {
             m.fsm.ChangeState(m.a);
             m.fsm.ChangeState(nullptr);
             // Neither the null state nor a revert without a previous state calls anything, so A
             // is not even exited.
             m.fsm.RevertToPreviousState();
         },
         {"Enter A"},
         "A",
         ""},
        {"deferred change executes nothing that update",
         [](Machine& m) {
             m.fsm.AnyState(m.any);
             m.fsm.ChangeState(m.a);
             // Only stores B. The first Update makes the change and executes nothing, not even the
             // global state; the second executes Any and then B.
             m.fsm.AutoChangeState(m.b);
             m.fsm.Update();
             m.fsm.Update();
         },
         {"Enter A", "Exit A", "Enter B", "Execute Any", "Execute B"},
         "B",
         "A"},
        {"a change now drops the deferred one",
         [](Machine& m) {
             m.fsm.AutoChangeState(m.b);
             // The immediate change clears the stored B, so the Update executes A and B is never
             // entered.
             m.fsm.ChangeState(m.a);
             m.fsm.Update();
         },
         {"Enter A", "Execute A"},
         "A",
         ""},
        {"dispose keeps the global state",
         [](Machine& m) {
             m.fsm.AnyState(m.any);
             m.fsm.ChangeState(m.a);
             m.fsm.ChangeState(m.b);
             m.fsm.AutoChangeState(m.a);
             // Drops the current, previous and deferred states without calling Exit on B. Only the
             // global state is left for the Update to execute.
             m.fsm.Dispose();
             m.fsm.Update();
         },
         {"Enter A", "Exit A", "Enter B", "Execute Any"},
         "",
         ""},
        {"set previous then revert",
         [](Machine& m) {
             m.fsm.ChangeState(m.a);
             // Replaces the previous state without any calls; the revert then enters B although
             // the machine was never in it.
             m.fsm.SetPreviousState(m.b);
             m.fsm.RevertToPreviousState();
         },
         {"Enter A", "Exit A", "Enter B"},
         "B",
         "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh machine, so no calls or states carry over.
        Machine m;
        c.run(m);
        EXPECT_EQ(m.calls, c.calls);
        auto nameOf = [](const std::shared_ptr<IFSMState<Calls*>>& s) {
            // The cast holds because each state used in the cases is a Recording.
            return s ? static_cast<Recording&>(*s).name : std::string();
        };
        EXPECT_EQ(nameOf(m.fsm.currentState), c.current);
        EXPECT_EQ(nameOf(m.fsm.previousState), c.previous);
    }
}

TEST(FSMTest, StateQueriesCompareTheInstanceOrItsClass) {
    Machine m;
    EXPECT_FALSE(m.fsm.IsCurrentState(m.a));
    EXPECT_EQ(m.fsm.GetCurrentName(), "");
    // With no current state there is no class to compare, so this query throws where
    // IsCurrentState returns false.
    EXPECT_THROW(m.fsm.IsInState(m.a), std::logic_error);

    m.fsm.ChangeState(m.a);
    EXPECT_TRUE(m.fsm.IsCurrentState(m.a));
    // A second Walk is a different instance but the same class, so IsCurrentState rejects it and
    // IsInState accepts it.
    EXPECT_FALSE(m.fsm.IsCurrentState(std::make_shared<Walk>("A2")));
    EXPECT_TRUE(m.fsm.IsInState(std::make_shared<Walk>("A2")));
    EXPECT_FALSE(m.fsm.IsInState(m.b));
    // The name is that of the class, without its namespace, and not the "A" given to the state.
    EXPECT_EQ(m.fsm.GetCurrentName(), "Walk");
}

TEST(FSMTest, InsightStoresTheLatestValueAndCallsTheHook) {
    struct Watcher : FSMInsight {
        std::vector<int> seen;
        void Insight(std::int32_t id, const std::any& o) override {
            // Packs id and value into one number, so 1 and 5 give 105. The any_cast throws if the
            // value is not an int.
            seen.push_back(id * 100 + std::any_cast<int>(o));
        }
    } w;
    w.Notify(1, 5);
    w.Notify(1, 7);
    w.Notify(2, 3);
    EXPECT_EQ(w.seen, (std::vector<int>{105, 107, 203}));
    // The dictionary keeps one value for each id: 7 replaced 5, while the hook saw both.
    EXPECT_EQ(std::any_cast<int>(w.parameterDic.at(1)), 7);
    EXPECT_EQ(w.parameterDic.size(), 2u);
}

}  // namespace
}  // namespace Corvane::test
