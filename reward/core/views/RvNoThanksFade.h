#pragma once
// A no-thanks button that fades in after a delay.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Torvik::Bramble::RvSDK {

class RvNoThanksFade : public engine::Component {
    ENGINE_COMPONENT(RvNoThanksFade)
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr engine::Color kStartColor{1, 1, 1, 0};
    static constexpr engine::Color kEndColor{1, 1, 1, 1};

    std::int32_t noThankDelayTime = 3;
    engine::Handle<engine::Image> image;  // its own image when unset

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Torvik::Bramble::RvSDK
