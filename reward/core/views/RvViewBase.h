#pragma once
// What the views of every family hold for the view manager: the listener,
// the scene value and the lock of a running animation, ad or request.

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDK {

template <class Scene>
class RvViewBase : public engine::Component {
public:
    ListenerPtr listener;  // set by the view manager, may be absent
    Scene sceneType{};     // set by the view manager
    bool isLockView = false;

    void Hide() { SDKUIManager::Instance().HideView(sceneType); }
    void Destroy() {
        isLockView = false;
        SDKUIManager::Instance().DestroyView(sceneType);
    }

    void Fields(engine::FieldVisitor& v) override {
        int scene = static_cast<int>(sceneType);
        v.Field("sceneType", scene);
        sceneType = static_cast<Scene>(scene);
        v.Field("isLockView", isLockView);
    }
};

}  // namespace Torvik::Bramble::RvSDK
