#pragma once
// The view shown while an ad loads: a text followed by 0 to 3 dots, one
// more every interval.

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvAdLoadView : public RvView {
    ENGINE_COMPONENT(RvAdLoadView)
public:
    static constexpr const char* kBaseText = "Loading";
    static constexpr const char* kSuffix = ".";

    engine::Handle<engine::Text> text;
    float interval = 0.5f;
    float curTime = 0;
    float curCount = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Torvik::Bramble::RvSDK
