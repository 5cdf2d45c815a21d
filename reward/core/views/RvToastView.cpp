#include "reward/core/views/RvToastView.h"

#include "engine/core/ComponentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/bridge/CountryLanguageManager.h"

namespace Torvik::Bramble::RvSDK {
namespace {

ENGINE_REGISTER_COMPONENT(RvToastView);

engine::Handle<RvToastView>& Live() {
    static engine::Handle<RvToastView> live;
    return live;
}

void ShowText(const char* key, float duration) {
    RvToastView::Show(Halvard::CountryLanguageManager::Ins().GetTextByKey(key), false, duration);
}

}  // namespace

RvToastView* RvToastView::Instance() {
    return Live().get();
}

void RvToastView::Show(const std::string& str, bool flip, float duration) {
    if (!Instance()) SDKUIManager::Instance().ShowView(SceneType::Toast);
    if (RvToastView* view = Instance())
        view->PopUp(str, flip, duration);
    else
        engine::Log::Errorf("RvToastView: no toast view to show '{}'", str);
}

void RvToastView::ShowLimitTips() {
    ShowText(kLimitTipsKey, 2);
}
void RvToastView::ShowNetworkError() {
    ShowText(kNetworkErrorKey, 2);
}
void RvToastView::ShowEmailFail() {
    ShowText(kEmailFailKey, 2);
}
void RvToastView::ShowWithdrawFailed() {
    ShowText(kWithdrawFailedKey, 2);
}
void RvToastView::ShowWithdrawSuccess() {
    ShowText(kWithdrawSuccessKey, 5);
}
void RvToastView::ShowWithdrawLimit() {
    ShowText(kWithdrawLimitKey, 5);
}
void RvToastView::ShowWithdrawTotalLimit() {
    ShowText(kWithdrawTotalLimitKey, 5);
}
void RvToastView::ShowBindLimit() {
    ShowText(kBindLimitKey, 5);
}

void RvToastView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("toast", toast);
    v.Field("contentText", contentText);
    v.Field("canvasGroup", canvasGroup);
}

void RvToastView::Awake() {
    Live() = engine::Handle<RvToastView>(this);
}

void RvToastView::Start() {
    if (yPos == kUnread) yPos = PanelHeight();
}

engine::Routine RvToastView::RefreshLayout(engine::Handle<engine::Text> text) {
    engine::Transform* parent = text->transform()->parent();
    engine::Handle<engine::VerticalLayoutGroup> layout(
        parent ? parent->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr);
    if (!layout) co_return;
    layout->spacing = 0.0f;
    co_await engine::NextFrame{};
    if (layout) layout->spacing = 1.0f;
}

float RvToastView::PanelHeight() const {
    return toast ? toast->localPosition().y : 0.0f;
}

void RvToastView::SetPanel(float alpha, float height) {
    if (canvasGroup) canvasGroup->alpha = alpha;
    if (toast) {
        engine::Vector3 p = toast->localPosition();
        p.y = height;
        toast->SetLocalPosition(p);
    }
}

void RvToastView::PopUp(const std::string& str, bool flip, float duration) {
    if (yPos == kUnread) yPos = PanelHeight();
    if (contentText) {
        contentText->text = str;
        StartCoroutine(RefreshLayout(contentText));
    }
    if (running) return;
    running = true;
    const float end = flip ? -yPos : yPos;
    SetPanel(0, end - kRise);
    engine::Handle<RvToastView> self(this);
    auto alpha = [self] { return self && self->canvasGroup ? self->canvasGroup->alpha : 0.0f; };
    auto setAlpha = [self](float a) {
        if (self && self->canvasGroup) self->canvasGroup->alpha = a;
    };
    auto height = [self] { return self ? self->PanelHeight() : 0.0f; };
    auto setHeight = [self](float y) {
        if (self) self->SetPanel(self->canvasGroup ? self->canvasGroup->alpha : 1.0f, y);
    };
    engine::Tween::To(alpha, setAlpha, 1.0f, kFadeSeconds)->SetTarget(this);
    engine::Tween::To(height, setHeight, end, kFadeSeconds)->SetTarget(this);
    engine::Tween::To(alpha, setAlpha, 0.0f, kFadeSeconds)->SetDelay(duration)->SetTarget(this);
    engine::Tween::To(height, setHeight, end + kRise, kFadeSeconds)
        ->SetDelay(duration)
        ->SetTarget(this)
        ->OnComplete([self] {
            if (self) self->running = false;
        });
}

}  // namespace Torvik::Bramble::RvSDK
