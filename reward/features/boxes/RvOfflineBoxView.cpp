/*
 * Lets the player pick one of several gifts, then plays its opening and starts the reward flow.
 * Layout gives each set gift its index and Get as callback; Get checks the limit and passes the
 * choice to PlayMoveAni. From there control runs by time: the end of the move invokes OpenSettle
 * by name after a delay, and OpenSettle shows the reward and destroys the view.
 */
#include "reward/features/boxes/RvOfflineBoxView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/RvToastView.h"
#include "reward/features/settlement/RvRewardView.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvOfflineBoxView);

void RvOfflineBoxView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("items", items);
    v.Field("noThankBtn", noThankBtn);
    v.Field("openAwardPos", openAwardPos);
}

void RvOfflineBoxView::Awake() {
    // The name must be registered before PlayMoveAni's completion invokes it; Awake is early
    // enough for that.
    RegisterInvoke(kOpenSettleMethod, [this] { OpenSettle(); });
}

void RvOfflineBoxView::Start() {
    if (noThankBtn) noThankBtn->onClick.AddListener([this] { CloseView(true); });
    Layout();
}

void RvOfflineBoxView::Layout() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // A gap is skipped without renumbering: if slot 1 is unset, the gift in slot 2 still
        // reports index 2.
        if (!items[i]) {
            engine::Log::Errorf("RvOfflineBoxView: gift {} is not set", i);
            continue;
        }
        items[i]->Init(i, [this](int index) { Get(index); });
    }
}

void RvOfflineBoxView::Get(int index) {
    if (isLockView) return;
    OfflineBoxModel& model = OfflineBoxModel::Instance();
    // Reported before the limit check, so a click refused at the limit is counted too.
    model.ReportEvent_spinClick();
    if (model.IsUpLimit()) {
        RvToastView::ShowLimitTips();
        return;
    }
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[index]) {
        engine::Log::Errorf("RvOfflineBoxView: no gift {}", index);
        return;
    }
    PlayMoveAni(*items[index]);
}

void RvOfflineBoxView::PlayMoveAni(GiftItem& chosen) {
    // Hiding the other gifts also takes their buttons away, leaving the chosen one on screen.
    for (auto& item : items)
        if (item && item.get() != &chosen) item->gameObject()->SetActive(false);
    if (chosen.idle) chosen.idle->Stop();
    if (chosen.bg) chosen.bg->SetEnabled(false);
    // The view or the gift may be gone when the move ends, so both are held by handles and
    // checked.
    engine::Handle<RvOfflineBoxView> self(this);
    engine::Handle<GiftItem> gift(&chosen);
    engine::Tween::Move(chosen.transform(), openAwardPos, kMoveSeconds, true)->OnComplete([self, gift] {
        if (!self || !gift) return;
        if (gift->open) gift->open->SetActive(true);
        // One second of movement plus this one-second delay puts the reward about two seconds
        // after the choice.
        self->Invoke(kOpenSettleMethod, kSettleDelaySeconds);
    });
}

void RvOfflineBoxView::OpenSettle() {
    RvRewardView::ShowView(kAdPlacement, true);
    isLockView = false;
    Destroy();
}

void RvOfflineBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (isClickQuit) ReportEvent_buttomClickCancel();
    Destroy();  // last: outside a frame the view goes at once
}

}  // namespace Torvik::Bramble::RvSDK
