#pragma once
// The observer of one reward view's life, told by the view manager.

#include <memory>
#include <string>

#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

class SDKViewLifeListener {
public:
    virtual ~SDKViewLifeListener() = default;
    virtual void OnShow() = 0;
    virtual void OnOpen() = 0;
    virtual void OnFail(const std::string& error) = 0;
    virtual void OnHide() = 0;
    virtual void OnDestroy() = 0;
};

using ListenerPtr = std::shared_ptr<SDKViewLifeListener>;

// A listener that does nothing.
class ViewImp : public SDKViewLifeListener {
public:
    explicit ViewImp(SceneType scene) : scene(scene) {}
    void OnShow() override {}
    void OnOpen() override {}
    void OnFail(const std::string&) override {}
    void OnHide() override {}
    void OnDestroy() override {}

    SceneType scene;
};

}  // namespace Torvik::Bramble::RvSDK
