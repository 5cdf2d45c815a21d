#pragma once
// Named toast channels, created on first use and kept for the process; the
// default channel always takes its template from the application's
// resources.

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "platform/tools/ToastQueue.h"

namespace Torvik::Bramble::Platform {

class ToastManager {
public:
    static constexpr const char* kDefaultName = "ToastDefault";
    // The prefab of the default channel's toasts.
    static constexpr const char* kDefaultTemplatePath = "prefabs/Toast";

    // The channel `name`, created with `pPref` and `pParentTrans` when
    // missing; an existing channel is returned unchanged. Null (logged)
    // when there is no template to create it with.
    static ToastQueue* Init(engine::GameObject* pPref, engine::Transform* pParentTrans,
                            const std::string& name);
    // A queued toast on the default channel; nothing before that channel exists.
    static void ShowToast(const std::string& msg, float time);
    // Init, then a queued toast on that channel.
    static void ShowToast2(const std::string& name, engine::GameObject* pPref,
                           engine::Transform* pParentTrans, const std::string& msg, float time);
    // Init, then a floating toast on that channel.
    static void ShowToast2(const std::string& name, engine::GameObject* pPref,
                           engine::Transform* pParentTrans, const engine::Vector3& localPos, bool moveUp,
                           float tsUp, float offsetY);
    // Clears the channel `name`, if it exists.
    static void ClearToast(const std::string& name);

    // The default channel, or null until it is created.
    static ToastQueue* defaultQueue() { return defaultQueue_; }

    static void ResetForTests();

private:
    // The default channel's template: one inactive, persistent object made
    // from the prefab; null (logged) when it does not load.
    static engine::GameObject* DefaultTemplate();

    static inline std::map<std::string, std::unique_ptr<ToastQueue>> queues;
    static inline ToastQueue* defaultQueue_ = nullptr;
    static inline engine::Handle<engine::GameObject> defaultTemplate;
};

}  // namespace Torvik::Bramble::Platform
