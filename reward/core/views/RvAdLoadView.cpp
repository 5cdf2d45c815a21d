/*
 * Adds up frame time in Update and rebuilds the text from its base once the interval has passed.
 */
#include "reward/core/views/RvAdLoadView.h"

#include "engine/core/ComponentRegistry.h"

#include <string>

#include "engine/core/Time.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvAdLoadView);

void RvAdLoadView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("text", text);
    v.Field("interval", interval);
}

void RvAdLoadView::OnEnable() {
    if (text) text->text = kBaseText;
}

void RvAdLoadView::Update() {
    curTime += engine::Time::deltaTime();
    if (curTime < interval) return;
    // Runs 0, 1, 2, 3 and then 0 again, since 3 + 1 exceeds 3.
    curCount = curCount + 1 > 3 ? 0 : curCount + 1;
    std::string shown = kBaseText;
    for (int i = 0; i < static_cast<int>(curCount); ++i) shown += kSuffix;
    if (text) text->text = shown;
    // Time beyond the interval is dropped, so a long frame still advances one step.
    curTime = 0;
}

}  // namespace Torvik::Bramble::RvSDK
