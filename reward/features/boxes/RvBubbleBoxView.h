#pragma once
// The bubble gift box: a box in a bubble, placed at the model's position
// once the frame that opened it has ended. It fades in, grows and bobs
// (locked meanwhile), then idles with its sparkles until it is tapped or
// the game removes it.

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvBubbleBoxView : public RvView {
    ENGINE_COMPONENT(RvBubbleBoxView)
public:
    static constexpr const char* kAdPlacement = "BubbleBox";
    static constexpr const char* kIdleClip = "bubbleIdle";
    // The bubble's colour as it appears and once it is shown.
    static constexpr const char* kFirstColor = "FFFFFF00";
    static constexpr const char* kShownColor = "FFFFFFFF";
    static constexpr float kShowDelay = 0.5f;
    static constexpr float kShowSeconds = 0.5f;

    engine::Handle<engine::Transform> root;
    engine::Handle<engine::Transform> box;
    engine::Handle<engine::Button> bubbleBtn;
    engine::Handle<engine::Animation> ani;
    engine::Handle<engine::GameObject> lizi;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OpenBox();

private:
    engine::Routine Appear();
    void PlayShowAni();
};

}  // namespace Torvik::Bramble::RvSDK
