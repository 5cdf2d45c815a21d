#pragma once
// Process-wide engine state and the frame loop:
//   time, input (systems), physics steps (FixedUpdate, physics, fixed waits),
//   Start, Update, routines, systems' after-update (tweens), LateUpdate,
//   rendering, end-of-frame waits, deferred removals, pending scene loads.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Object;
class SceneManager;

// When Reset calls a hook: see AddResetHook.
enum class ResetStage { Subsystem, Engine };

class Runtime {
public:
    static Runtime& Get();
    // Destroys every scene, object, routine and system, and resets time, the
    // log listeners and the registries that asked to be reset. Test fixtures
    // call it between tests.
    static void Reset();

    // Runs one frame of `dt` seconds (unscaled).
    void Step(float dt);
    // Runs frames until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    template <class T>
    T& GetSystem() {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto sys = std::make_unique<T>();
            T& ref = *sys;
            AddSystem(typeid(T), std::move(sys));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindSystem() {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    SceneManager& scenes() { return *scenes_; }
    bool inFrame() const { return inFrame_; }

    // Whether the application has the input focus (it starts focused).
    bool hasFocus() const { return hasFocus_; }
    // A focus change: tells every active and enabled component, in creation
    // order, through OnApplicationFocus. Setting the current state again
    // does nothing.
    void SetApplicationFocus(bool hasFocus);

    // Registers a function that Reset calls, once per subsystem, from that
    // subsystem's reset file when it loads:
    //   const bool registered = engine::Runtime::AddResetHook(&ResetState);
    // Subsystems' hooks run in reverse order of registration (a library loads,
    // and registers, after the libraries it uses, so its state goes first);
    // the engine's own registries go last, as subsystems' state may use them.
    // Answers true.
    static bool AddResetHook(void (*hook)(), ResetStage stage = ResetStage::Subsystem);

    // Component bookkeeping used by GameObject and Component.
    void RegisterComponent(const std::shared_ptr<Component>& c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* target);
    void DestroyNow(Object* target);
    // Routines.
    Coroutine StartRoutine(Component* host, Routine routine);
    // Starts `routine` on the host of `parent`, to resume `parent` when it
    // ends; null when it ended before its first wait.
    std::shared_ptr<RoutineState> StartChildRoutine(const std::shared_ptr<RoutineState>& parent,
                                                    Routine routine);
    void StopRoutine(const Coroutine& c);
    void StopRoutinesOf(const Component* host);

    struct TimeState {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f, timeScale = 1.0f;
        long long frameCount = 0, fixedStepCount = 0;
        double fixedAccumulator = 0;
        bool inFixedStep = false;
    };
    TimeState time;

    ~Runtime();

private:
    Runtime();
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> sys);
    std::vector<EngineSystem*> SortedSystems() const;
    void RunStarts();
    void RunFixedStep();
    void ResumeRoutines(WaitKind phase);
    bool ReadyToResume(const RoutineState& s, WaitKind phase) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void StopState(const std::shared_ptr<RoutineState>& s);
    std::shared_ptr<RoutineState> Launch(std::weak_ptr<Component> host, bool hasHost, Routine routine);
    void ProcessDestroys();

    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::weak_ptr<Component>> components_;  // creation order
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    bool inFrame_ = false;
    bool hasFocus_ = true;
};

// One running routine.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    std::weak_ptr<Component> host;
    bool hasHost = false;
    bool done = false;
    bool running = false;
    std::shared_ptr<RoutineState> parent;  // resumed when this one ends
    ~RoutineState();
};

}  // namespace engine
