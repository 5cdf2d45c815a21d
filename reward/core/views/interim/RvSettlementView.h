#pragma once
// The least settlement popup: the award and the balance, a get button that
// doubles the award with a rewarded video when it may be doubled, and a
// close button. Closing plays an interstitial when the scene's ads ask for
// one and the award was not doubled.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvSettlementView : public RvView {
    ENGINE_COMPONENT(RvSettlementView)
public:
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Text> balanceText;
    engine::Handle<engine::GameObject> videoIcon;
    engine::Handle<engine::Button> getButton;
    engine::Handle<engine::Button> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;

    void OnGet();
    void OnNoThanks();
    // Plays the interstitial when due, destroys the view and tells the
    // settlement's close listeners.
    void Close();
    void Layout();

private:
    void PlayDouble();
    void RequestDouble();
};

}  // namespace Torvik::Bramble::RvSDK
