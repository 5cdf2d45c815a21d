#pragma once
// The reward layer's toast: one panel that rises and fades in, stays, then
// rises and fades out. A message arriving mid-animation replaces the text
// without restarting the timing.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvToastView : public RvView {
    ENGINE_COMPONENT(RvToastView)
public:
    static constexpr float kUnread = -100000.0f;
    static constexpr float kRise = 30.0f;
    static constexpr float kFadeSeconds = 0.3f;

    // Message keys of the language table.
    static constexpr const char* kLimitTipsKey = "rv_toast_limit_tips";
    static constexpr const char* kNetworkErrorKey = "rv_toast_network_error";
    static constexpr const char* kEmailFailKey = "rv_toast_email_fail";
    static constexpr const char* kWithdrawFailedKey = "rv_toast_withdraw_failed";
    static constexpr const char* kWithdrawSuccessKey = "rv_toast_withdraw_success";
    static constexpr const char* kWithdrawLimitKey = "rv_toast_withdraw_limit";
    static constexpr const char* kWithdrawTotalLimitKey = "rv_toast_withdraw_total_limit";
    static constexpr const char* kBindLimitKey = "rv_toast_bind_limit";

    // The live toast view, or null.
    static RvToastView* Instance();

    // Makes the toast view first when there is none.
    static void Show(const std::string& str, bool flip, float duration);
    static void ShowLimitTips();
    static void ShowNetworkError();
    static void ShowEmailFail();
    static void ShowWithdrawFailed();
    static void ShowWithdrawSuccess();
    static void ShowWithdrawLimit();
    static void ShowWithdrawTotalLimit();
    static void ShowBindLimit();

    engine::Handle<engine::Transform> toast;
    engine::Handle<engine::Text> contentText;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float yPos = kUnread;
    bool running = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

private:
    void PopUp(const std::string& str, bool flip, float duration);
    // Spacing 0 for one frame, then 1, on the text's layout: the layout is
    // rebuilt for the new text.
    engine::Routine RefreshLayout(engine::Handle<engine::Text> text);
    float PanelHeight() const;
    void SetPanel(float alpha, float height);
};

}  // namespace Torvik::Bramble::RvSDK
