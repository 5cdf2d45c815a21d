#pragma once
// The process-wide routine host: a component on the persistent object
// "CoroutineProvider". Owners start routines on it so they outlive the
// object that asked for them; it completes the framework's asynchronous
// resource loads at physics steps and runs named waits each frame.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/resources/QvResourceRequest.h"
#include "framework/core/resources/WaitBundle.h"

namespace Corvane {

class CoroutineTool : public engine::Component {
    ENGINE_COMPONENT(CoroutineTool)
public:
    // The host, made on first use (or after it was destroyed).
    static CoroutineTool* I();

    void AddQvResourceRequest(std::shared_ptr<QvResourceRequest> request);
    // A timed wait; ignored while a wait of that id exists.
    void AddWait(std::int32_t uuid, std::function<void()> onComplete, float awaitTime);
    // A conditional wait with a time limit; ignored while a wait of that id exists.
    void AddWait(std::int32_t uuid, std::function<void()> onComplete, std::function<void()> onFailed,
                 std::function<bool()> condition, float maxTime);
    // One sweep of the waits (the host runs it once per frame).
    void UpdateWaitSus();

    void Update() override;
    void FixedUpdate() override;

    std::function<void()> onUpdate;
    std::list<std::shared_ptr<QvResourceRequest>> reList;
    std::vector<std::shared_ptr<QvResourceRequest>> removeList;
    std::vector<std::int32_t> listPreRemove;
    std::unordered_map<std::int32_t, WaitBundle> dicWaitBundle;

private:
    static inline engine::Handle<CoroutineTool> instance;
};

}  // namespace Corvane
