/*
 * Drives the engine frame by frame and owns what a frame works on: the scene manager, the systems,
 * the routines and weak lists of components. Step advances the clocks, then goes through fixed
 * steps, updates, rendering and end-of-frame work, resuming routines at set points once their wait
 * is over. Starts and queued removals are drained at fixed places in the frame. Component loops
 * index into a list that grows until the end of Step prunes it. Reset tears everything down in a
 * set order, then runs the registered hooks.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
// Slack for clocks summed from floats: five steps of 0.02f add up to just under 0.1f, and without
// it StepSeconds(0.1f, 0.02f) would run a sixth frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

struct ResetHook {
    void (*hook)();
    ResetStage stage;
};

// A function-local static, because hooks are registered while other files' statics initialize,
// possibly before this file's own.
std::vector<ResetHook>& ResetHooks() {
    static std::vector<ResetHook> hooks;
    return hooks;
}

std::unique_ptr<Runtime>& Instance() {
    static std::unique_ptr<Runtime> rt;
    return rt;
}
}  // namespace

Runtime::Runtime() : scenes_(std::make_unique<SceneManager>()) {}

Runtime::~Runtime() {
    scenes_->DestroyAll();
    routines_.clear();
    systems_.clear();
}

Runtime& Runtime::Get() {
    auto& rt = Instance();
    if (!rt) rt.reset(new Runtime());
    return *rt;
}

void Runtime::Reset() {
    auto& rt = Instance();
    // Emptied while Instance() still holds the runtime: unique_ptr::reset clears its pointer
    // before deleting, so a Get() during the deletion would build a second Runtime.
    if (rt) {
        // Scenes first, so components see their systems while they go.
        rt->scenes_->DestroyAll();
        rt->routines_.clear();
        rt->systems_.clear();
        rt.reset();
    }
    // By index: a hook may register another one.
    const auto& hooks = ResetHooks();
    // Each pass runs backwards over one stage: if A (Subsystem), B (Engine) and C (Subsystem)
    // registered in that order, they run as C, A, B.
    for (ResetStage stage : {ResetStage::Subsystem, ResetStage::Engine})
        for (std::size_t i = hooks.size(); i-- > 0;)
            if (hooks[i].stage == stage) hooks[i].hook();
    Log::ResetForTests();
}

bool Runtime::AddResetHook(void (*hook)(), ResetStage stage) {
    auto& hooks = ResetHooks();
    // The function pointer is the identity: a repeat is ignored and the first stage stays.
    const bool known =
        std::any_of(hooks.begin(), hooks.end(), [hook](const ResetHook& h) { return h.hook == hook; });
    if (!known) hooks.push_back({hook, stage});
    return true;
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> sys) {
    systems_.emplace(type, std::move(sys));
}

// Builds a fresh list on each call, so a callback may create a system through GetSystem without
// disturbing the loop that runs it. Systems of equal Order() come in the hash map's iteration
// order, which nothing fixes.
std::vector<EngineSystem*> Runtime::SortedSystems() const {
    std::vector<EngineSystem*> out;
    out.reserve(systems_.size());
    for (auto& [t, s] : systems_) out.push_back(s.get());
    std::stable_sort(out.begin(), out.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
    return out;
}

void Runtime::RegisterComponent(const std::shared_ptr<Component>& c) {
    components_.push_back(c);
}

void Runtime::QueueStart(Component* c) {
    if (!c->started_) pendingStart_.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
}

void Runtime::RunStarts() {
    // Starts may enable further components; run until none are pending.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            // A component skipped here leaves the queue, so one that was not enabled needs another
            // QueueStart to start.
            if (!c || c->started_ || c->IsDestroying() || !c->enabledCalled_) continue;
            // Set before the call, so a QueueStart from inside Start() adds nothing.
            c->started_ = true;
            c->Start();
        }
    }
}

void Runtime::Step(float dt) {
    if (inFrame_) {
        Log::Error("Runtime::Step called inside a frame; ignored");
        return;
    }
    // Written as a negation so that NaN, like a negative value, becomes 0.
    if (!(dt >= 0.0f)) dt = 0.0f;
    inFrame_ = true;
    TimeState& t = time;
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    const float clamped = std::min(dt, kMaximumDeltaTime);
    t.deltaTime = clamped * t.timeScale;
    t.unscaledTime += dt;
    t.realtime += dt;
    t.time += t.deltaTime;

    Log::FlushPending();
    auto systems = SortedSystems();
    for (auto* s : systems) s->OnFrameStart();

    // Physics steps catch up with the scaled game time.
    t.fixedAccumulator += t.deltaTime;
    // Example: a deltaTime of 0.05 from an empty accumulator gives two steps of 0.02 and leaves
    // 0.01 for the next frame. The test on fixedDeltaTime keeps a zero step from looping for ever.
    while (t.fixedAccumulator + kTimeEpsilon >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0f) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.fixedStepCount++;
        t.inFixedStep = true;
        RunStarts();
        RunFixedStep();
        for (auto* s : SortedSystems()) s->OnPhysicsStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        ResumeRoutines(WaitKind::FixedUpdate);
    }

    RunStarts();
    {
        // The count is taken first: a component registered by an Update() waits for a later pass,
        // and indexing survives the vector's reallocation.
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            auto c = components_[i].lock();
            if (c && c->started_ && c->enabledCalled_ && !c->IsDestroying()) c->Update();
        }
    }
    ResumeRoutines(WaitKind::NextFrame);
    for (auto* s : SortedSystems()) s->OnAfterUpdate();
    {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            auto c = components_[i].lock();
            if (c && c->started_ && c->enabledCalled_ && !c->IsDestroying()) c->LateUpdate();
        }
    }
    for (auto* s : SortedSystems()) s->OnRender();
    ResumeRoutines(WaitKind::EndOfFrame);

    ProcessDestroys();
    // inFrame_ is still set, so a LoadScene call made by a load's listener is queued for the next
    // frame's end. The second ProcessDestroys removes what the loads queued.
    scenes_->ProcessPendingLoads();
    ProcessDestroys();
    for (auto* s : SortedSystems()) s->OnFrameEnd();

    std::erase_if(components_, [](const std::weak_ptr<Component>& w) { return w.expired(); });
    inFrame_ = false;
}

// Runs whole frames, so it may overshoot: 0.1 seconds at 0.04 takes three frames, 0.12 in all. A
// dt of zero would never finish, hence the early return.
void Runtime::StepSeconds(float seconds, float dt) {
    if (!(dt > 0.0f)) return;
    double done = 0.0;
    while (done + kTimeEpsilon < seconds) {
        Step(dt);
        done += dt;
    }
}

void Runtime::SetApplicationFocus(bool hasFocus) {
    if (hasFocus == hasFocus_) return;
    hasFocus_ = hasFocus;
    // A copy: a component may add components while it hears the change.
    const auto components = components_;
    for (const auto& w : components) {
        auto c = w.lock();
        if (c && c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
}

void Runtime::RunFixedStep() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        auto c = components_[i].lock();
        if (c && c->started_ && c->enabledCalled_ && !c->IsDestroying()) c->FixedUpdate();
    }
}

// ---- destruction ----

void Runtime::QueueDestroy(Object* target) {
    if (!target) return;
    // A weak reference: an object that dies before the queue is drained is skipped.
    pendingDestroy_.push_back(target->weak_from_this());
}

void Runtime::ProcessDestroys() {
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& w : batch)
            if (auto o = w.lock()) DestroyNow(o.get());
    }
}

void Runtime::DestroyNow(Object* target) {
    if (target->removed_) return;  // already removed: at once, or with its parent
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        g->DestroyTree();
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (auto* go = c->gameObject()) go->DestroyComponent(c);
    }
}

// ---- routines ----

std::shared_ptr<RoutineState> Runtime::Launch(std::weak_ptr<Component> host, bool hasHost, Routine routine) {
    auto handle = routine.release();
    if (!handle) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = std::move(host);
    state->hasHost = hasHost;
    handle.promise().state = state;
    routines_.push_back(state);
    Resume(state);
    return state;
}

Coroutine Runtime::StartRoutine(Component* host, Routine routine) {
    if (host && (host->IsDestroying() || !host->gameObject() || !host->gameObject()->activeInHierarchy())) {
        Log::Errorf("cannot start a routine on the inactive component {}", host->TypeName());
        return Coroutine();
    }
    std::weak_ptr<Component> w;
    if (host) w = std::static_pointer_cast<Component>(host->shared_from_this());
    auto s = Launch(w, host != nullptr, std::move(routine));
    return Coroutine(s);
}

std::shared_ptr<RoutineState> Runtime::StartChildRoutine(const std::shared_ptr<RoutineState>& parent,
                                                         Routine routine) {
    auto s = Launch(parent ? parent->host : std::weak_ptr<Component>(), parent && parent->hasHost,
                    std::move(routine));
    // The child already ran to its first wait or its end inside Launch, before it had a parent, so
    // Finish could not resume one; null tells the caller not to wait.
    if (!s || s->done) return nullptr;
    s->parent = parent;
    return s;
}

void Runtime::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || !s->handle || s->handle.done()) return;
    s->handle.promise().wait = WaitKind::None;
    // While set, ResumeRoutines keeps the entry even if the routine is stopped from inside its own
    // body.
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done() || s->done) Finish(s);
}

void Runtime::Finish(const std::shared_ptr<RoutineState>& s) {
    s->done = true;
    auto parent = std::move(s->parent);
    s->parent.reset();
    // Resuming the parent may finish it too, so a chain of nested routines can unwind within this
    // one call.
    if (parent && !parent->done && parent->handle.promise().wait == WaitKind::Child) Resume(parent);
}

// Marks the routine and, down the chain, the child it waits on as done, without resuming a parent.
// The entry leaves routines_ at a later ResumeRoutines.
void Runtime::StopState(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->done = true;
    s->parent.reset();
    if (auto child = s->handle ? s->handle.promise().child.lock() : nullptr) StopState(child);
}

void Runtime::StopRoutine(const Coroutine& c) {
    StopState(c.state().lock());
}

void Runtime::StopRoutinesOf(const Component* host) {
    for (auto& s : routines_) {
        if (!s->hasHost || s->done) continue;
        auto h = s->host.lock();
        if (!h || h.get() == host) StopState(s);
    }
}

// The strict comparisons hold a wait recorded in the current frame or fixed step until a later
// one. Seconds follows scaled time and stands still at a timeScale of 0, while SecondsRealtime
// goes on. Without a predicate, Until never becomes ready, but While does.
bool Runtime::ReadyToResume(const RoutineState& s, WaitKind phase) const {
    const auto& p = s.handle.promise();
    switch (p.wait) {
        case WaitKind::FixedUpdate:
            return phase == WaitKind::FixedUpdate && time.fixedStepCount > p.fixedStep;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && time.frameCount > p.frame;
        case WaitKind::Seconds:
            return phase == WaitKind::NextFrame && time.frameCount > p.frame &&
                   time.time + kTimeEpsilon >= p.until;
        case WaitKind::SecondsRealtime:
            return phase == WaitKind::NextFrame && time.frameCount > p.frame &&
                   time.realtime + kTimeEpsilon >= p.until;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && time.frameCount > p.frame && p.predicate &&
                   (*p.predicate)();
        case WaitKind::While:
            return phase == WaitKind::NextFrame && time.frameCount > p.frame &&
                   !(p.predicate && (*p.predicate)());
        case WaitKind::None:
        case WaitKind::Child:
            return false;
    }
    return false;
}

void Runtime::ResumeRoutines(WaitKind phase) {
    // A copy, because resumed bodies may launch routines and grow routines_; those are first
    // looked at in a later phase.
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (s->done) continue;
        if (s->hasHost) {
            auto h = s->host.lock();
            // An inactive game object ends the routine for good rather than pausing it; the
            // component's own enabled state is not consulted here.
            if (!h || h->IsDestroying() || !h->gameObject() || !h->gameObject()->activeInHierarchy()) {
                StopState(s);
                continue;
            }
        }
        if (ReadyToResume(*s, phase)) Resume(s);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done && !s->running; });
}

}  // namespace engine
