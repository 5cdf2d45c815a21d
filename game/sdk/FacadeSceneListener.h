#pragma once
// Logs the life of a reward view that the game SDK facade opened, by its
// scene type.

#include "reward/core/services/SceneType.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace game {

class FacadeSceneListener : public Torvik::Bramble::RvSDK::SDKViewLifeListener {
public:
    explicit FacadeSceneListener(Torvik::Bramble::RvSDK::SceneType sceneType) : sceneType(sceneType) {}

    void OnShow() override;
    void OnOpen() override;
    void OnFail(const std::string& error) override;
    void OnHide() override;
    void OnDestroy() override;

    Torvik::Bramble::RvSDK::SceneType sceneType;
};

}  // namespace game
