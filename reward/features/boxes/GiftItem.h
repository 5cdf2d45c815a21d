#pragma once
// One of the offline box's three gifts: the closed box (a button), the
// opened box (hidden at first), the glow behind it and its idle animation.
// A press on the closed box hands its index to the callback.

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Torvik::Bramble::RvSDK {

class GiftItem : public engine::Component {
    ENGINE_COMPONENT(GiftItem)
public:
    engine::Handle<engine::Button> close;
    engine::Handle<engine::GameObject> open;
    engine::Handle<engine::Image> bg;
    int index = 0;
    engine::Handle<engine::Animation> idle;
    std::function<void(int)> callback;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void Init(int i, std::function<void(int)> onChoose);
};

}  // namespace Torvik::Bramble::RvSDK
