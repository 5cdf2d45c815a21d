#pragma once
// The offline gift box: three closed gifts to choose from after the player
// was away. The chosen one moves to the middle and opens; a second later
// the reward flow (a rewarded video, then the ad-rebate claim) takes over
// and the view goes.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "reward/core/views/RvView.h"
#include "reward/features/boxes/GiftItem.h"

namespace Torvik::Bramble::RvSDK {

class RvOfflineBoxView : public RvView {
    ENGINE_COMPONENT(RvOfflineBoxView)
public:
    static constexpr const char* kAdPlacement = "OfflineBox";
    // The name OpenSettle is invoked by.
    static constexpr const char* kOpenSettleMethod = "OpenSettle";
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kSettleDelaySeconds = 1.0f;

    std::vector<engine::Handle<GiftItem>> items = std::vector<engine::Handle<GiftItem>>(3);
    engine::Handle<engine::Button> noThankBtn;
    engine::Vector3 openAwardPos{0, -50, 0};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void Layout();
    // The gifts' choice: opens the chosen one unless at the day's limit.
    void Get(int index);
    void OpenSettle();
    void CloseView(bool isClickQuit);

private:
    void PlayMoveAni(GiftItem& chosen);
};

}  // namespace Torvik::Bramble::RvSDK
