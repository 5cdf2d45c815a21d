/*
 * Shows a tappable gift bubble and hands a tap over to the reward flow. Start hides the content
 * and starts Appear, which places it a frame's end later and runs the entrance animation.
 * isLockView is held from the start of that animation to its completion, and OpenBox ignores taps
 * meanwhile.
 */
#include "reward/features/boxes/RvBubbleBoxView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/features/settlement/RvRewardView.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvBubbleBoxView);

void RvBubbleBoxView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("root", root);
    v.Field("box", box);
    v.Field("bubbleBtn", bubbleBtn);
    v.Field("ani", ani);
    v.Field("lizi", lizi);
}

void RvBubbleBoxView::Start() {
    if (bubbleBtn) bubbleBtn->onClick.AddListener([this] { OpenBox(); });
    // Hidden until Appear has placed it, so the box is not drawn at its authored position first.
    if (root) root->gameObject()->SetActive(false);
    if (lizi) lizi->SetActive(false);
    StartCoroutine(Appear());
}

engine::Routine RvBubbleBoxView::Appear() {
    co_await engine::WaitForEndOfFrame{};
    if (!root) co_return;
    root->SetLocalPosition(BubbleModel::Instance().showPos);
    root->gameObject()->SetActive(true);
    PlayShowAni();
}

void RvBubbleBoxView::PlayShowAni() {
    isLockView = true;
    // The tween callbacks can outlive the view, so they go through a handle and check it rather
    // than use this.
    engine::Handle<RvBubbleBoxView> self(this);
    auto seq = engine::Tween::NewSequence();
    if (bubbleBtn) {
        if (auto* image = bubbleBtn->GetComponent<engine::Image>()) {
            image->color = Platform::SdkWebUtil::HexToColor(kFirstColor);
            engine::Handle<engine::Image> img(image);
            seq->Append(engine::Tween::To([img] { return img ? img->color : engine::Color(); },
                                          [img](engine::Color c) {
                                              if (img) img->color = c;
                                          },
                                          Platform::SdkWebUtil::HexToColor(kShownColor), kShowSeconds)
                            ->SetTarget(image));
        }
    }
    if (box) {
        box->SetLocalScale(engine::Vector3(0.9f));
        seq->Join(engine::Tween::Scale(box.get(), engine::Vector3(1.0f), kShowSeconds));
        // The path starts and ends at the box's own position: from y = 100 it rises to 120 and
        // returns to 100, while the scale grows from 0.9 to 1.
        const engine::Vector3 p = box->localPosition();
        seq->Join(engine::Tween::Path(box.get(), {p, p + engine::Vector3(0, 20, 0), p}, kShowSeconds,
                                      engine::PathType::Linear, true, 10));
    }
    // With the 0.5 s delay before the 0.5 s animation, the lock lasts about one second. The idle
    // clip waits for completion so that it does not compete with the tweens.
    seq->SetEase(engine::Ease::Linear)->SetDelay(kShowDelay)->SetTarget(this)->OnComplete([self] {
        if (!self) return;
        if (self->ani) self->ani->Play(kIdleClip);
        if (self->lizi) self->lizi->SetActive(true);
        self->isLockView = false;
    });
}

void RvBubbleBoxView::OpenBox() {
    if (isLockView) return;
    // ShowView is static and needs nothing from this view, which can therefore go at once.
    RvRewardView::ShowView(kAdPlacement, true);
    Destroy();
}

}  // namespace Torvik::Bramble::RvSDK
