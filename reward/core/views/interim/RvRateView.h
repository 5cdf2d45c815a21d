#pragma once
// The rate-the-app prompt (the common view RateView): opened when the
// server answers, never again once the player has rated (a stored flag).

#include "engine/core/Handle.h"
#include "reward/core/views/RvCommonView.h"

namespace engine {
class Button;
}

namespace Torvik::Bramble::RvSDK {

class RvRateView : public RvCommonView {
    ENGINE_COMPONENT(RvRateView)
public:
    // Stored rated flag: 1 once rated; -1 before.
    static constexpr const char* kRatedKey = "RvRateView.rated";

    // Starts the prompt unless the player has rated.
    static void ShowView();
    // The player rated: the prompt closes and never opens again.
    static void Rate();
    static bool IsRated();

    engine::Handle<engine::Button> rateButton;
    engine::Handle<engine::Button> laterButton;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Torvik::Bramble::RvSDK
