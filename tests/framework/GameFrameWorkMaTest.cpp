// Framework start-up: managers found, initialised and waited for, readiness
// announced, the game-start event, the speed component and the start-up text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/GameFrameWorkMa.h"
#include "framework/core/base/GameMain.h"
#include "framework/core/base/GameSpeedMB.h"
#include "framework/core/base/InitCorvane.h"
#include "framework/core/effect/EffectMa.h"

namespace Corvane {
namespace {

using engine::GameObject;
using engine::LogType;

// A manager that is ready from a given game time on.
class ProbeMa : public engine::Component, public IMa {
    ENGINE_COMPONENT(ProbeMa)
public:
    // Readiness depends on game time alone, not on Init. A readyAt of 0 means ready at once, and
    // 1e9 is never reached within a test.
    bool IsInit() const override { return engine::Time::time() >= readyAt; }
    void Release() override {}
    void Init() override { ++inits; }

    float readyAt = 0.0f;
    int inits = 0;
};

// A game root that records when its own initialisation runs.
class TestFramework : public GameFrameWorkMa {
    ENGINE_COMPONENT(TestFramework)
public:
    std::vector<float> initTimes;

protected:
    // Runs inside AddComponent, so the manager list is already filled when Framework() returns.
    void OnAwakeAddMa() override { AddQvMa(); }
    void OnCorvaneInit() override { initTimes.push_back(engine::Time::time()); }
};

class QueuedFramework : public TestFramework {
    ENGINE_COMPONENT(QueuedFramework)
public:
    // Set in the constructor because the mode is read while the component awakes, which happens
    // before AddComponent returns. Setting it on the returned pointer would come too late.
    QueuedFramework() { isQueueInitMa = true; }
};

class GameFrameWorkMaTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        // Has to run first: it resets the event registry, which would drop a handler registered
        // before it.
        FrameworkTest::SetUp();
        // Serves only as the handler's target; the number isn't used. It ends with the fixture, so
        // the lambda that captures this isn't called afterwards.
        listener = std::make_shared<int>(0);
        EventMa::Register(CorvaneInitArgs::EventId, EventDelegate::Bind(listener, [this] {
                              announced.push_back(engine::Time::time());
                          }));
    }
    // Outside queue mode, call it before Framework(), since the root collects the managers of the
    // scene while it awakes.
    ProbeMa* Probe(float readyAt) {
        auto* probe = GameObject::Create("probe")->AddComponent<ProbeMa>();
        probe->readyAt = readyAt;
        return probe;
    }
    template <class F = TestFramework>
    F* Framework() {
        return GameObject::Create("framework")->AddComponent<F>();
    }
    // Counts the line written when a wait gives up on a manager, so 0 means that each wait ended
    // with its managers ready.
    int NotInitLines() { return LogCount(LogType::Error, "not init Ma :False"); }

    std::shared_ptr<int> listener;
    std::vector<float> announced;
};

// Frames last 0.02 s and checks come every 0.5 s after the start. 25 frames end at 0.50 s, just
// short of the check, and the 26th reaches 0.52 s.
TEST_F(GameFrameWorkMaTest, ReadyManagersAreAnnouncedAtTheFirstCheck) {
    ProbeMa* probe = Probe(0.0f);
    TestFramework* fw = Framework();
    EXPECT_EQ(GameFrameWorkMa::I(), fw);
    EXPECT_EQ(probe->inits, 1) << "found in the scene and initialised at once";
    ASSERT_EQ(fw->maList.size(), 3u) << "the probe, the root itself and its effect manager";
    // The list holds weak references, so an entry is locked before its address is compared. The
    // cast is needed because the IMa part of a component lies at another address than the
    // component itself.
    EXPECT_EQ(fw->maList[0].lock().get(), static_cast<IMa*>(probe));
    EXPECT_EQ(fw->maList[1].lock().get(), static_cast<IMa*>(fw));

    Frames(25);  // started in the first frame (0.02 s); the check is due at 0.52 s
    EXPECT_TRUE(announced.empty());
    Frames(1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(announced[0], 0.52f);
    EXPECT_EQ(fw->initTimes, announced) << "the game's initialisation first, then the announcement";
    // Two more seconds would cover four further checks, so a wait that kept running would announce
    // again.
    Frames(100);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(NotInitLines(), 0);
}

// Twelve checks of 0.5 s make the limit of 6 s. Giving up logs one error and then starts the game
// as usual.
TEST_F(GameFrameWorkMaTest, AManagerThatNeverBecomesReadyDelaysByTwelveChecks) {
    Probe(1e9f);
    TestFramework* fw = Framework();
    Frames(300);  // started at 0.02 s: the twelfth check is due at 6.02 s
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(NotInitLines(), 0);
    Frames(1);
    ASSERT_EQ(announced.size(), 1u);
    // A tolerance, because the time is a sum of 301 float steps.
    EXPECT_NEAR(announced[0], 6.02f, 1e-3f);
    EXPECT_EQ(NotInitLines(), 1);
    EXPECT_EQ(fw->initTimes.size(), 1u) << "the game starts anyway";
    // Giving up puts the wait's count back to 0, whereas a wait that succeeds leaves its count
    // standing.
    EXPECT_EQ(fw->initTime, 0.0f);
}

TEST_F(GameFrameWorkMaTest, EachWaitHasTheWholeLimit) {
    // The first wait ends after five failed checks; a later wait must still
    // wait six seconds, not what the first one left.
    Probe(2.9f);
    TestFramework* fw = Framework();
    // The checks at 0.52, 1.02, 1.52, 2.02 and 2.52 s fail, and the one at 3.02 s is the first
    // after 2.9 s.
    Frames(151);  // ready at the check of 3.02 s
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_GT(fw->initTime, 0.0f) << "the first wait leaves its count";

    fw->PrepareSystem(false);
    ProbeMa* system = fw->AddMB<ProbeMa>("system");
    // Five seconds lies between the full limit of 6 s and the 3.5 s that would remain if the five
    // failed checks still counted. A carried-over count would complete too early, with the manager
    // not ready.
    system->readyAt = engine::Time::time() + 5.0f;
    EXPECT_EQ(fw->systemMaList.size(), 1u);
    std::vector<float> completed;
    bool readyAtCompletion = false;
    fw->CheckSystemInit([&] {
        completed.push_back(engine::Time::time());
        readyAtCompletion = system->IsInit();
    });
    Frames(300);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(readyAtCompletion) << "completed with the manager ready";
    // Checks come every half second, so completion may trail readiness by up to that much.
    EXPECT_NEAR(completed[0] - system->readyAt, 0.0f, 0.5f);
    EXPECT_EQ(NotInitLines(), 0);
}

TEST_F(GameFrameWorkMaTest, TheRootSurvivesLoadsAndAddsItsManagers) {
    TestFramework* fw = Framework();
    // Objects in the persistent scene aren't unloaded with the others, which is what keeps the
    // root alive across loads.
    EXPECT_EQ(fw->gameObject()->scene(), engine::Runtime::Get().scenes().persistentScene());
    ASSERT_TRUE(fw->effect && fw->entity && fw->main);
    for (engine::Transform* child : {fw->effect.get(), fw->entity.get(), fw->main.get()})
        EXPECT_EQ(child->parent(), fw->transform()) << child->gameObject()->name();
    EXPECT_EQ(fw->effect->gameObject()->name(), "effect");
    EXPECT_NE(fw->effect->gameObject()->GetComponent<EffectMa>(), nullptr);
    EXPECT_NE(fw->main->gameObject()->GetComponent<GameSpeedMB>(), nullptr);
    EffectMa* effectMa = fw->effect->gameObject()->GetComponent<EffectMa>();
    // Asking again returns the component already there instead of adding a second one.
    EXPECT_EQ(fw->AddComponentOne<EffectMa>(fw->effect->gameObject()), effectMa) << "one of a kind";
    EXPECT_EQ(fw->effect->gameObject()->GetComponents<EffectMa>().size(), 1u);

    // The name selects the object, not the component: both calls share one object but add a
    // component each. Removing by type and name then takes one of the two, and an unknown name is
    // ignored.
    ProbeMa* a = fw->AddMB<ProbeMa>("systems");
    ProbeMa* b = fw->AddMB<ProbeMa>("systems");
    EXPECT_EQ(a->gameObject(), b->gameObject()) << "one object per name";
    EXPECT_EQ(a->gameObject()->scene(), engine::Runtime::Get().scenes().persistentScene());
    fw->RemoveMB<ProbeMa>("systems");
    fw->RemoveMB<ProbeMa>("no such name");
    // Gives the removal a frame to take effect before the components are counted.
    Frames(1);
    EXPECT_EQ(fw->systemDic["systems"]->GetComponents<ProbeMa>().size(), 1u);
}

TEST_F(GameFrameWorkMaTest, QueueModeWaitsForEachManagerInTurnAndCompletesOnce) {
    QueuedFramework* fw = Framework<QueuedFramework>();
    ProbeMa* soon = Probe(1.0f);
    ProbeMa* never = Probe(1e9f);
    EXPECT_EQ(soon->inits, 0) << "queue mode does not walk the scene";
    // Drops what the root added while awaking, so the queue holds just the three probes whose
    // times are known.
    fw->maList.clear();
    // This call also enters the new component in the manager list, which is why two more entries
    // make three.
    fw->AddComponentOne<ProbeMa>(GameObject::Create("queued"))->readyAt = 0.0f;
    // Shares the component's ownership while pointing at its IMa part. The list keeps a weak
    // reference, so the component still ends with its object.
    fw->maList.push_back(std::shared_ptr<IMa>(soon->shared_from_this(), soon));
    fw->maList.push_back(std::shared_ptr<IMa>(never->shared_from_this(), never));
    EXPECT_EQ(fw->maList.size(), 3u);

    Frames(400);  // 8 s: the first at once, the second at 1 s, the third times out 6 s later
    ASSERT_EQ(announced.size(), 1u);
    // Each manager gets its own limit: the second is ready at about 1 s, and only then do the 6 s
    // of the third begin, giving about 7 s.
    EXPECT_NEAR(announced[0], 7.0f, 0.1f);
    EXPECT_EQ(NotInitLines(), 1);
    EXPECT_EQ(soon->inits, 0) << "the root is initialised, so the managers are not";
}

// Adding the component announces nothing; the first frame does, and the three frames after it
// don't repeat it.
TEST_F(GameFrameWorkMaTest, GameMainAnnouncesTheGameBeforeItsFirstFrame) {
    int heard = 0;
    EventMa::Register(GameInitArgs::EventId, EventDelegate::Bind(listener, [&] { ++heard; }));
    auto* game = GameObject::Create("game")->AddComponent<GameMain>();
    EXPECT_EQ(heard, 0);
    Frames(1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(game->IsInit());
    Frames(3);
    EXPECT_EQ(heard, 1);
}

TEST_F(GameFrameWorkMaTest, ApplySpeedSetsTheTimeScale) {
    auto* speed = GameObject::Create("main")->AddComponent<GameSpeedMB>();
    speed->speed = 2.0f;
    // Writing the field alone leaves the engine's time scale as it was; this call passes it on.
    speed->ApplySpeed();
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    speed->speed = 1.0f;
    speed->ApplySpeed();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameFrameWorkMaTest, TheStartUpTextIsReadWhenThere) {
    const std::filesystem::path root = tempDir() / "assets";
    std::filesystem::create_directories(root);
    engine::Paths::SetAssetsRoot(root);
    InitCorvane init;
    EXPECT_EQ(init.InitCorvaneAsset(), "");
    EXPECT_TRUE(log().lines().empty()) << "no text: nothing written";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read. The first line shows that other keys are passed over.
    std::ofstream(root / "CorvaneAsset.txt") << "Other=1\nUIDefineClass=UIDefine\n";
    EXPECT_EQ(init.InitCorvaneAsset(), "UIDefine");
    EXPECT_TRUE(HasLog(LogType::Info, "InitCorvaneAsset"));
    // The root points into this test's temporary folder, so it is cleared before the test ends.
    engine::Paths::SetAssetsRoot({});
}

}  // namespace
}  // namespace Corvane
