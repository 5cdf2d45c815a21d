#pragma once
// The reward popup: the coins (and the bonus, if any) a claim has just
// paid. Its static ShowView runs the claim that leads to it: a rewarded
// video, then the ad-rebate claim, for the gift boxes; the claim alone for
// the slot machine and the scratch card; or a known amount paid elsewhere.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/AdRebateModel.h"
#include "reward/core/views/RvCommonView.h"

namespace Torvik::Bramble::RvSDK {

class RvRewardView : public RvCommonView {
    ENGINE_COMPONENT(RvRewardView)
public:
    // With `isShowAd`, a rewarded video of `adPlacement` first; the view
    // opens only when the claim paid coins.
    static void ShowView(const std::string& adPlacement, bool isShowAd);
    // Opens the view with `coin` and no bonus line.
    static void ShowView(double coin);

    // What the view shows; kept until the next opening.
    static inline double rewardCoins = 0, rewardBonus = 0;

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Text> balanceTxt;
    engine::Handle<engine::GameObject> bonusContent;
    engine::Handle<engine::Text> bonusTxt;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // Destroys the view unless it is locked.
    void CloseView();
    // Writes the two amounts into the texts.
    void Display();

private:
    static void Claim(const std::string& adPlacement, bool afterVideo);
    static void Claimed(const std::string& adPlacement, bool afterVideo, const AdRebateInfo& info);
    static void Open();
};

}  // namespace Torvik::Bramble::RvSDK
