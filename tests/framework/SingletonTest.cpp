/*
 * Checks the lifetime rules of the singleton bases, both plain objects and components. Plain
 * singletons are made on first access and can be emptied by hand or by an engine reset, while
 * component singletons are never made by access and follow the components that exist. The small
 * classes at the top each provoke one rule, such as a wrong kind of constructor. The last test
 * covers event listeners, which must leave the event bus when their object is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FrameworkTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/BaseMono.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/Ma.h"
#include "framework/core/base/MaMono.h"
#include "framework/core/base/Singleton.h"
#include "framework/core/base/SingletonMono.h"
#include "framework/core/base/USystemMono.h"

namespace Corvane {
namespace {

using test::FrameworkTest;

class Counter : public Singleton<Counter> {
    // The constructor is private, so the base can create the object only as a friend.
    friend class Singleton<Counter>;
    Counter() = default;

public:
    int value = 0;
};

class PublicConstructor : public Singleton<PublicConstructor> {
public:
    PublicConstructor() = default;
};

class ProtectedConstructor : public Singleton<ProtectedConstructor> {
protected:
    ProtectedConstructor() = default;
};

// The friend declaration is in place and the constructor is private, so the missing parameterless
// constructor is the sole reason for failure.
class NoParameterless : public Singleton<NoParameterless> {
    friend class Singleton<NoParameterless>;
    explicit NoParameterless(int) {}
};

// The pure virtual method makes the class impossible to instantiate.
class AbstractSingleton : public Singleton<AbstractSingleton> {
public:
    virtual void Run() = 0;
};

class PlainManager : public Ma<PlainManager> {
    friend class Singleton<PlainManager>;
    PlainManager() = default;
};

class Keeper : public SingletonMono<Keeper> {
    ENGINE_COMPONENT(Keeper)
};

// Destroys its target during a frame and reads Keeper::I() right after.
class KeeperDestroyer : public engine::Component {
    ENGINE_COMPONENT(KeeperDestroyer)
public:
    void Update() override {
        if (!target) return;
        engine::GameObject::Destroy(target->gameObject());
        // Destroy during a frame only marks the object, so the slot is expected to still hold the
        // keeper here.
        seenAfterDestroy = Keeper::I();
        // Clearing the pointer makes this run once and keeps later frames from using a destroyed
        // component.
        target = nullptr;
    }
    Keeper* target = nullptr;
    Keeper* seenAfterDestroy = nullptr;
};

class AbstractKeeper : public SingletonMono<AbstractKeeper> {
public:
    virtual void Run() = 0;
};

class Manager : public MaMono<Manager> {
    ENGINE_COMPONENT(Manager)
};

struct PingArgs : EventArgs<PingArgs> {};

class Listener : public BaseMono {
    ENGINE_COMPONENT(Listener)
public:
    // There is no matching unregister in this class; the base withdraws the handler when the
    // component is destroyed.
    void Awake() override { eventc.RegisterEvent(PingArgs::EventId, this, &Listener::OnPing); }
    void OnPing() { ++pings; }
    int pings = 0;
};

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, PlainSingletonIsMadeOnceUntilDestroyed) {
    Counter& first = Counter::I();
    first.value = 5;
    EXPECT_EQ(&Counter::I(), &first);
    Counter::I().Destroy();
    // A value of 0 instead of 5 shows that access after Destroy built a new object.
    EXPECT_EQ(Counter::I().value, 0);

    Counter::I().value = 9;
    // Passing null empties the slot, and the next access makes a fresh instance.
    Counter::I(nullptr);
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::I().value, 0);
}

TEST_F(SingletonTest, ConstructionRulesFailWithTheirMessages) {
    struct Case {
        const char* what;
        // Kept as a callable so that the failing access happens inside the try block of the loop.
        std::function<void()> read;
        std::function<bool()> filled;
        std::string message;
    };
    const Case cases[] = {
        {"public constructor", [] { PublicConstructor::I(); },
         [] { return PublicConstructor::HasInstance(); }, "Constructor must empty"},
        {"protected constructor", [] { ProtectedConstructor::I(); },
         [] { return ProtectedConstructor::HasInstance(); }, "Constructor must be a private function"},
        {"no parameterless constructor", [] { NoParameterless::I(); },
         [] { return NoParameterless::HasInstance(); }, "Constructor must empty"},
        {"abstract class", [] { AbstractSingleton::I(); }, [] { return AbstractSingleton::HasInstance(); },
         "Class type must could be instantiated. Don't use abstract or interface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            // Reached only when the access did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const SingletonError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // A failed construction must not leave a half-made instance in the slot.
        EXPECT_FALSE(c.filled());
    }
    EXPECT_EQ(log().lines().size(), 0u);  // raised, not logged
}

TEST_F(SingletonTest, StateDoesNotOutliveTheEngineReset) {
    Counter::I().value = 3;
    engine::Runtime::Reset();
    EXPECT_FALSE(Counter::HasInstance());
}

TEST_F(SingletonTest, ManagerBasesReportInitialisation) {
    EXPECT_FALSE(PlainManager::I().IsInit());
    PlainManager::I().Init();
    EXPECT_TRUE(PlainManager::I().IsInit());

    auto* go = engine::GameObject::Create("managers");
    auto* manager = go->AddComponent<Manager>();
    EXPECT_TRUE(manager->IsInit());  // from creation, without Init
    EXPECT_EQ(Manager::I(), manager);
    auto* system = go->AddComponent<USystemMono>();
    system->Init();
    // Unlike the two manager bases, this one keeps reporting false even after Init.
    EXPECT_FALSE(system->IsInit());
}

TEST_F(SingletonTest, ComponentSingletonNewestWinsAndAnyDestructionEmptiesTheSlot) {
    EXPECT_EQ(Keeper::I(), nullptr);
    // Reading an empty component singleton must return null without creating an object in the
    // scene.
    EXPECT_EQ(engine::Runtime::Get().scenes().GetActiveScene()->objects().size(), 0u);  // nothing made
    EXPECT_THROW(AbstractKeeper::I(), SingletonError);

    auto* first = engine::GameObject::Create("first")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::I(), first);
    EXPECT_EQ(log().lines().size(), 0u);

    auto* secondObject = engine::GameObject::Create("second");
    auto* second = secondObject->AddComponent<Keeper>();
    // The second component takes over the slot and one error is logged.
    EXPECT_EQ(LogCount(engine::LogType::Error, "Keeper 出现多个单例"), 1);
    EXPECT_EQ(Keeper::I(), second);

    // The slot holds second at this point, yet destroying first empties it. The second object
    // stays alive but is no longer reachable through I().
    engine::GameObject::Destroy(first->gameObject());
    EXPECT_EQ(Keeper::I(), nullptr);
    EXPECT_FALSE(secondObject->IsDestroying());
}

TEST_F(SingletonTest, ComponentMarkedForDestructionStaysInTheSlotUntilItsDestructionStep) {
    auto* keeper = engine::GameObject::Create("keeper")->AddComponent<Keeper>();
    auto* destroyer = engine::GameObject::Create("destroyer")->AddComponent<KeeperDestroyer>();
    destroyer->target = keeper;
    // The destroyer acts in Update, and the real destruction follows at the end of the same frame,
    // so one frame shows both states.
    Frames(1);
    EXPECT_EQ(destroyer->seenAfterDestroy, keeper) << "marked, not yet destroyed";
    EXPECT_EQ(Keeper::I(), nullptr) << "emptied by the end-of-frame destruction";
}

TEST_F(SingletonTest, DestroyedBaseMonoLeavesTheBus) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Listener>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Listener>();
    EventMa::Notify(PingArgs::EventId);
    engine::Handle<Listener> keptB(b);
    engine::GameObject::Destroy(a->gameObject());
    EventMa::Notify(PingArgs::EventId);
    // b heard both notifications, the one before and the one after a was destroyed.
    EXPECT_EQ(keptB->pings, 2);
    EXPECT_EQ(EventMa::HandlerCount(PingArgs::EventId), 1u);
    // The bus would warn if it came across a dead handler, so no warning means the handler was
    // removed beforehand.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);  // withdrawn, not found dead
}

}  // namespace
}  // namespace Corvane
