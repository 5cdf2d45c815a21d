#pragma once
// The entrance button of a reward game, shown only while its scene is open;
// a click opens the game.

#include "engine/core/Component.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

class RvEntrance : public engine::Component {
    ENGINE_COMPONENT(RvEntrance)
public:
    SceneType sceneType = SceneType::None;

    // Shows the entrance when its scene is open, hides it otherwise.
    void FlushUI();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // Slot and wheel texts logged until those games are built.
    static constexpr const char* kNotBuiltText = "RvEntrance: {} is not built until the reward games arrive";

private:
    void OpenView();
};

}  // namespace Torvik::Bramble::RvSDK
