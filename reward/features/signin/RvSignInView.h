#pragma once
// The sign-in calendar's view: seven day cells drawn from the model's
// calendar, a get button that claims today's award and a close button.
// The cells come from the template: children named kCellPrefix plus the
// day number, each with the six named parts below.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/core/views/RvView.h"
#include "reward/features/signin/SignInModel.h"

namespace Torvik::Bramble::RvSDK {

// One day's cell.
struct SignItem {
    engine::Handle<engine::Transform> transform;
    engine::Handle<engine::Image> coinIcon;
    engine::Handle<engine::Text> amoutText;
    engine::Handle<engine::Text> dayText;
    engine::Handle<engine::GameObject> mask;
    engine::Handle<engine::GameObject> signedIcon;
    engine::Handle<engine::GameObject> signEffect;
};

class RvSignInView : public RvView {
    ENGINE_COMPONENT(RvSignInView)
public:
    // Child names of the template.
    static constexpr const char* kCellPrefix = "Day";
    static constexpr const char* kCoinIconName = "CoinIcon";
    static constexpr const char* kAmountName = "Amount";
    static constexpr const char* kMaskName = "Mask";
    static constexpr const char* kSignedName = "Signed";
    static constexpr const char* kEffectName = "Effect";
    static constexpr const char* kDayTextName = "DayText";
    // A cell's part that only the template shows.
    static constexpr const char* kTemplateOnlyName = "Badge";
    static constexpr const char* kTitleName = "Title";
    static constexpr const char* kTipsName = "Tips";
    // Localization keys; the day text's "{0}" is the day's number, the
    // title's kDaysPlaceholder the calendar's length.
    static constexpr const char* kDayKey = "rv_signin_day";
    static constexpr const char* kTitleKey = "rv_signin_title";
    static constexpr const char* kTipsKey = "rv_signin_tips";
    static constexpr const char* kSignedToastKey = "rv_signin_signed";
    static constexpr const char* kDaysPlaceholder = "{days}";
    static constexpr const char* kEnsureSound = "GameEnsure";
    static constexpr float kToastSeconds = 2.0f;

    std::array<SignItem, SignInModel::kDays> items;
    engine::Handle<engine::Button> closeBtn;
    // The template's ButtonCustom: its press scale is switched on at the first show.
    engine::Handle<engine::Button> getBtn;
    engine::Handle<engine::GameObject> videoObj;

    void Fields(engine::FieldVisitor& v) override;
    // Builds the cells and their fixed texts.
    void Awake() override;
    // Binds the buttons and draws the calendar.
    void Start() override;

    void UpdateView();
    void GetReward();
    void CloseView();
    void reqFinishSuccess();
    void reqFinishFail();

private:
    void BuildCell(int day);
    void SetViewText(const char* childName, const std::string& text);
};

}  // namespace Torvik::Bramble::RvSDK
