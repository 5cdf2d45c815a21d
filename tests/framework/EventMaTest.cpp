/*
 * Drives the static event registry through registration, removal and delivery, and checks the
 * exact order of calls it makes. Recorders append to one list owned by the fixture, so comparing
 * that list shows who ran, in what order and with which text. Delegates don't keep their target
 * alive, so each test holds its recorders for as long as they should be called. Dropped or refused
 * handlers show up as log lines, which are counted by exact text.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventControl.h"
#include "framework/core/base/EventMa.h"

namespace Corvane {
namespace {

using test::FrameworkTest;

// The calls pointer has to be set before any event arrives, because the handlers write through it
// unchecked. A plain event adds "a", an event with text adds "a:x".
struct Recorder {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnEvent() { calls->push_back(name); }
    void OnText(std::string s) { calls->push_back(name + ":" + s); }
    void OnPop(const UIPopTextArgs& a) { calls->push_back(name + ":" + a.text); }
};

class EventMaTest : public test::FrameworkTest {
protected:
    // The caller holds the one lasting reference. Letting go of it is how a test makes a dead
    // target.
    std::shared_ptr<Recorder> Make(const std::string& name) {
        auto r = std::make_shared<Recorder>();
        r->calls = &calls;
        r->name = name;
        return r;
    }
    // Builds a new delegate on every call. Removal still works with it because delegates compare
    // by target and method, not by identity.
    static EventDelegate On(const std::shared_ptr<Recorder>& r) {
        return EventDelegate::Method(r, &Recorder::OnEvent);
    }

    std::vector<std::string> calls;
    // The expected log lines spell this number out as "id is 7", so the two must change together.
    const int id = 7;
};

TEST_F(EventMaTest, CallsInRegistrationOrderWithDuplicatesAndRemovals) {
    struct Case {
        const char* what;
        std::vector<std::string> registered;    // names, in order
        std::vector<std::string> unregistered;  // names removed with fresh delegates
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"order", {"a", "b", "c"}, {}, {"a", "b", "c"}},
        {"duplicate runs twice", {"a", "b", "a"}, {}, {"a", "b", "a"}},
        {"fresh delegate removes the last equal one", {"a", "b", "a"}, {"a"}, {"a", "b"}},
        {"unknown handler changes nothing", {"a"}, {"z"}, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture resets once per test, not once per row, so each case has to empty the
        // registry and the call list itself.
        EventMa::ResetForTests();
        calls.clear();
        std::vector<std::shared_ptr<Recorder>> keep;
        // Gives the same recorder for the same name, so registering "a" twice really registers two
        // equal delegates. A name not seen before, like "z", gets a recorder that was never
        // registered.
        auto find = [&](const std::string& n) {
            for (auto& r : keep)
                if (r->name == n) return r;
            keep.push_back(Make(n));
            return keep.back();
        };
        for (auto& n : c.registered) EventMa::Register(id, On(find(n)));
        // With a, b, a registered, removing "a" takes the last entry and leaves a, b. Removing the
        // first one would leave b, a and fail the case.
        for (auto& n : c.unregistered) EventMa::Unregister(id, On(find(n)));
        EventMa::Notify(id);
        EXPECT_EQ(calls, c.expected);
    }
}

// The first notification runs a, warns about b and goes on to c. It also removes the dead entry,
// so the second one runs a and c without another warning: one line and two handlers remain.
TEST_F(EventMaTest, DeadTargetIsDroppedWithWarningAndOthersStillRun) {
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    EventMa::Register(id, On(a));
    EventMa::Register(id, On(b));
    EventMa::Register(id, On(c));
    b.reset();
    EventMa::Notify(id);
    EventMa::Notify(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "a", "c"}));
    EXPECT_EQ(LogCount(engine::LogType::Warning, "gateList[i].Target == null, id is 7"), 1);
    EXPECT_EQ(EventMa::HandlerCount(id), 2u);
}

struct Listener : engine::Component {
    ENGINE_COMPONENT(Listener)
public:
    int calls = 0;
    void OnEvent() { ++calls; }
};

// The component is registered by raw pointer, and destruction is deferred to the end of the frame.
// Notifications before the destruction, between it and the frame's end, and after it all reach the
// kept component, while the warning is written once.
TEST_F(EventMaTest, DestroyedComponentIsNotCalled) {
    engine::GameObject* go = engine::GameObject::Create("listener");
    auto* kept = go->AddComponent<Listener>();
    auto* gone = engine::GameObject::Create("gone")->AddComponent<Listener>();
    EventMa::Register(id, gone, &Listener::OnEvent);
    EventMa::Register(id, kept, &Listener::OnEvent);
    EventMa::Notify(id);
    engine::GameObject::Destroy(gone->gameObject());
    EventMa::Notify(id);
    Frames(1);  // the removal happens at the end of the frame
    EventMa::Notify(id);
    EXPECT_EQ(kept->calls, 3);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "gateList[i].Target == null, id is 7"), 1);
}

// A delegate without a target is accepted at registration and then treated like one whose target
// died: not called, warned about and removed.
TEST_F(EventMaTest, HandlerWithoutTargetIsDroppedAtDelivery) {
    // Static, because a lambda converted to a plain function pointer can't capture. It is set to 0
    // separately since its value outlives one run of the test.
    static int freeCalls = 0;
    freeCalls = 0;
    EventMa::Register(id, EventDelegate::Free(+[] { ++freeCalls; }));
    EventMa::Notify(id);
    EXPECT_EQ(freeCalls, 0);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "gateList[i].Target == null, id is 7"), 1);
    EXPECT_EQ(EventMa::HandlerCount(id), 0u);
}

TEST_F(EventMaTest, RegistrationDuringDeliveryRunsFromTheNextNotification) {
    auto a = Make("a");
    auto late = Make("late");
    bool added = false;
    // Bind ties the lambda to the life of a, while the lambda itself works on the test's locals by
    // reference.
    EventMa::Register(id, EventDelegate::Bind(a, [&] {
                          calls.push_back("a");
                          // Without this guard every notification would register late once more.
                          if (!added) {
                              added = true;
                              EventMa::Register(id, On(late));
                          }
                      }));
    EventMa::Notify(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EventMa::Notify(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

// A delivery works through the handlers present when it began. The first notification therefore
// still runs b after a has removed it, and the second runs a alone, giving a, b, a.
TEST_F(EventMaTest, UnregisteredDuringDeliveryStillRunsInThatDelivery) {
    auto a = Make("a");
    auto b = Make("b");
    EventMa::Register(id, EventDelegate::Bind(a, [&] {
                          calls.push_back("a");
                          EventMa::Unregister(id, On(b));
                      }));
    EventMa::Register(id, On(b));
    EventMa::Notify(id);
    EventMa::Notify(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventMaTest, ArgumentsReachHandlersAndMismatchFailsAtFirstHandler) {
    auto a = Make("a");
    auto b = Make("b");
    EventMa::Register(id, EventDelegate::Method(a, &Recorder::OnText));
    EventMa::Register(id, EventDelegate::Method(b, &Recorder::OnText));
    EventMa::Notify(id, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x"}));
    calls.clear();
    // Neither a missing argument nor an int fits a string parameter. The error leaves Notify at
    // the first handler, so b isn't reached and the list stays empty.
    EXPECT_THROW(EventMa::Notify(id), EventArgumentError);
    EXPECT_THROW(EventMa::Notify(id, 5), EventArgumentError);
    EXPECT_TRUE(calls.empty());
}

// Each argument class carries its own event id, derived from its type, so two classes can't
// collide and the sender needs no number of its own.
TEST_F(EventMaTest, RecordArgumentUnderItsClassId) {
    auto a = Make("a");
    EventMa::Register(UIPopTextArgs::EventId, EventDelegate::Method(a, &Recorder::OnPop));
    UIPopTextArgs args;
    args.text = "hi";
    EventMa::Notify(UIPopTextArgs::EventId, args);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:hi"}));
    EXPECT_NE(UIPopTextArgs::EventId, UIGuideArgs::EventId);
    EXPECT_EQ(UIPopTextArgs::EventId, TypeEventId<UIPopTextArgs>());
}

// The first handler fixes the parameter list of an id. A later one with another list is refused
// with a logged error instead of an exception, and the handler already there keeps working.
TEST_F(EventMaTest, OtherParameterListIsRefusedWithErrorLine) {
    auto a = Make("a");
    auto b = Make("b");
    EventMa::Register(id, On(a));
    EventMa::Register(id, EventDelegate::Method(b, &Recorder::OnText));
    EXPECT_EQ(LogCount(engine::LogType::Error, "AddEvent == null, id is 7"), 1);
    EventMa::Notify(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventMaTest, NotifyWithoutHandlersDoesNothing) {
    // With nobody registered there is no parameter list to compare against, so any arguments pass
    // and nothing is logged.
    EventMa::Notify(12345, 1, 2.0, std::string("x"), true);
    EXPECT_TRUE(log().lines().empty());
}

// The control remembers what was registered through it, under both ids, and withdraws exactly
// that. The handler b went directly to the registry under the same id and has to survive.
TEST_F(EventMaTest, EventControlWithdrawsOnlyItsOwnRegistrations) {
    auto a = Make("a");
    auto b = Make("b");
    EventControl control;
    control.RegisterEvent(id, On(a));
    control.RegisterEvent(id + 1, On(a));
    EventMa::Register(id, On(b));
    control.UnRegisterEvent();
    EXPECT_TRUE(control.eventDataList.empty());
    EventMa::Notify(id);
    EventMa::Notify(id + 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace Corvane
