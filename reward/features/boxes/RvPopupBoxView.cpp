/*
 * Offers one gift box that the player takes or declines. Either box button leads to OpenBox, which
 * checks the limit, locks the view and starts the scale sequence; its finish step starts the
 * reward flow and closes the view. The decline button goes straight to CloseView. isLockView keeps
 * both paths closed while the sequence runs.
 */
#include "reward/features/boxes/RvPopupBoxView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/RvToastView.h"
#include "reward/features/settlement/RvRewardView.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvPopupBoxView);

void RvPopupBoxView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("boxBtn", boxBtn);
    v.Field("boxTextBtn", boxTextBtn);
    v.Field("noThanksBtn", noThanksBtn);
    v.Field("boxAni", boxAni);
    v.Field("openBox", openBox);
}

void RvPopupBoxView::Start() {
    if (boxBtn) boxBtn->onClick.AddListener([this] { OpenBox(); });
    if (boxTextBtn) boxTextBtn->onClick.AddListener([this] { OpenBox(); });
    if (noThanksBtn) noThanksBtn->onClick.AddListener([this] { CloseView(true); });
}

void RvPopupBoxView::OpenBox() {
    // Played before the lock check, so a press during the animation still sounds although it does
    // nothing else.
    if (AudioManager* player = AudioManager::Instance()) player->SoundPlay(kEnsureSound, 1.0f);
    if (isLockView) return;
    PopupBoxModel& model = PopupBoxModel::Instance();
    model.ReportEvent_spinClick();
    if (model.IsUpLimit()) {
        RvToastView::ShowLimitTips();
        return;
    }
    // Set before the animation, so a second press cannot start another sequence and another reward
    // flow.
    isLockView = true;
    PlayScaleAni();
}

void RvPopupBoxView::PlayScaleAni() {
    if (boxAni) boxAni->Stop(kIdleClip);
    engine::Handle<RvPopupBoxView> self(this);
    // Shared by the animated path and the one without a box button. The lock must be released
    // before CloseView, which returns at once while it is held.
    auto finish = [self] {
        if (!self) return;
        RvRewardView::ShowView(std::string(SceneTypeName(PopupBoxModel::Instance().source)), true);
        if (self->boxBtn) engine::Tween::Kill(self->boxBtn->transform());
        self->isLockView = false;
        self->CloseView(false);
    };
    if (!boxBtn) {
        finish();
        return;
    }
    engine::Transform* box = boxBtn->transform();
    auto seq = engine::Tween::NewSequence();
    // The steps run one after another, to 1.05, 0.7 and 1.2 times the size, so finish comes after
    // 0.2 + 0.3 + 0.3 = 0.8 seconds.
    seq->Append(engine::Tween::Scale(box, engine::Vector3(1.05f), 0.2f));
    seq->Append(engine::Tween::Scale(box, engine::Vector3(0.7f), 0.3f));
    seq->Append(engine::Tween::Scale(box, engine::Vector3(1.2f), 0.3f));
    seq->OnComplete(finish);
}

void RvPopupBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (boxBtn) engine::Tween::Kill(boxBtn->transform());
    if (isClickQuit) ReportEvent_buttomClickCancel();
    // The interval counts from closing, not from opening, so time spent looking at the popup does
    // not shorten the next wait.
    PopupBoxModel::Instance().lastShowTime = ViewModelBase::Now();
    Destroy();  // last: outside a frame the view goes at once
}

}  // namespace Torvik::Bramble::RvSDK
