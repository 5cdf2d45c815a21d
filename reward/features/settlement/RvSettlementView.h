#pragma once
// The settlement popup: the award a reward game or gift box has just paid
// and the new balance. While the award may be doubled, the take button
// plays a rewarded video and asks the server for the double; closing may
// show an interstitial first. Its data is SettlementModel's.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvSettlementView : public RvView {
    ENGINE_COMPONENT(RvSettlementView)
public:
    static constexpr const char* kEnsureSound = "GameEnsure";
    static constexpr const char* kSettleSound = "GameSettle";

    engine::Handle<engine::Transform> root;
    // The game's press-scaling button; its press scale is switched on here.
    engine::Handle<engine::Button> getBtn;
    engine::Handle<engine::LayoutGroup> getLayout;
    engine::Handle<engine::GameObject> playIcon;
    engine::Handle<engine::GameObject> doubleIcon;
    engine::Handle<engine::LayoutGroup> awardLayout;
    engine::Handle<engine::Image> awardIcon;
    engine::Handle<engine::Text> awardTxt;
    engine::Handle<engine::LayoutGroup> balanceLayout;
    engine::Handle<engine::Image> balanceIcon;
    engine::Handle<engine::Text> balanceTxt;
    engine::Handle<engine::Button> closeBtn;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;

    // The take button: closes, or doubles the award by a rewarded video.
    void GetAward();
    // Closes, after the interstitial when one is due.
    void CloseView();
    // Shows the award and the balance; `success` once the double is settled.
    void Layout(bool success);
    void UpdatePlayBtn(bool isPlay, bool success);
    // Destroys the view and runs the settlement's close callback.
    void DestroySelf();

private:
    void PlayDouble();
    void RequestDouble();

    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace Torvik::Bramble::RvSDK
