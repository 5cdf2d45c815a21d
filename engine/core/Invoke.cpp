// Named invoke of components: the registry on each component and the
// pending calls, run by the frame loop after the per-frame calls.

#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

// Keeps the waiting calls of all components in one list. An entry stores the method's name, not
// its function, so registering the name again also changes what a waiting call will run.
class InvokeSystem : public EngineSystem {
public:
    struct Pending {
        // Weak, so a waiting call does not keep its component alive.
        Handle<Component> host;
        std::string name;
        // A point on the Time::timeAsDouble clock, not a remaining delay.
        double due;
    };
    std::vector<Pending> pending;

    // Before the tweens.
    int Order() const override { return -1; }

    // A handle still resolves after Destroy was asked for, so the component's mark and its
    // object's are both checked. Null is not alive; a component without an object can be.
    static bool Alive(const Component* c) {
        return c && !c->IsDestroying() && !(c->gameObject() && c->gameObject()->IsDestroying());
    }

    // Takes the due calls out of the list before running them, because a call may add to pending.
    // Such an addition waits for the next pass, even with no delay.
    void OnAfterUpdate() override {
        const double now = Time::timeAsDouble();
        std::vector<Pending> due;
        std::erase_if(pending, [&](Pending& p) {
            if (!Alive(p.host.get())) return true;  // died with its host: dropped unrun
            if (p.due > now) return false;
            due.push_back(std::move(p));
            return true;
        });
        // Stable, so calls due at the same time run in the order they were asked for: dues 2.0,
        // 1.5, 2.0 run as second, first, third.
        std::stable_sort(due.begin(), due.end(),
                         [](const Pending& a, const Pending& b) { return a.due < b.due; });
        for (auto& p : due) {
            // An earlier call may have destroyed the host.
            const auto host = p.host.lock();
            // The lock above also keeps the component in memory should its own call remove it.
            if (!Alive(host.get())) continue;
            if (const auto* method = host->InvokeMethod(p.name)) {
                const std::function<void()> call = *method;  // the method may register again
                call();
            }
        }
    }
};

namespace {
InvokeSystem& Invokes() {
    return Runtime::Get().GetSystem<InvokeSystem>();
}
}  // namespace

// The result points into invokeMethods_, which a later registration can reallocate.
const std::function<void()>* Component::InvokeMethod(const std::string& methodName) const {
    for (const auto& [name, method] : invokeMethods_)
        if (name == methodName) return &method;
    return nullptr;
}

void Component::RegisterInvoke(const std::string& methodName, std::function<void()> method) {
    for (auto& [name, m] : invokeMethods_)
        if (name == methodName) {
            m = std::move(method);
            return;
        }
    invokeMethods_.emplace_back(methodName, std::move(method));
}

void Component::Invoke(const std::string& methodName, float delaySeconds) {
    const auto* method = InvokeMethod(methodName);
    if (!method || !*method) {
        Log::Errorf("Invoke: {} has no method named \"{}\"; nothing is called", TypeName(), methodName);
        return;
    }
    if (!InvokeSystem::Alive(this)) return;
    // A zero, negative or NaN delay becomes 0. At time 10 a delay of 0.5 is due at 10.5 and runs
    // in the first pass at or after that.
    const double delay = delaySeconds > 0.0f ? delaySeconds : 0.0;
    Invokes().pending.push_back({Handle<Component>(this), methodName, Time::timeAsDouble() + delay});
}

void Component::CancelInvoke() {
    std::erase_if(Invokes().pending, [this](const InvokeSystem::Pending& p) { return p.host.get() == this; });
}

void Component::CancelInvoke(const std::string& methodName) {
    std::erase_if(Invokes().pending, [&](const InvokeSystem::Pending& p) {
        return p.host.get() == this && p.name == methodName;
    });
}

bool Component::IsInvoking() const {
    const auto& list = Invokes().pending;
    return std::any_of(list.begin(), list.end(),
                       [this](const InvokeSystem::Pending& p) { return p.host.get() == this; });
}

bool Component::IsInvoking(const std::string& methodName) const {
    const auto& list = Invokes().pending;
    return std::any_of(list.begin(), list.end(), [&](const InvokeSystem::Pending& p) {
        return p.host.get() == this && p.name == methodName;
    });
}

}  // namespace engine
