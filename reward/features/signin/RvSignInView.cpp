/*
 * Fills the template's day cells from SignInModel's calendar and sends the claim for today's
 * award. Awake finds the parts of the cells by name and sets the texts that stay fixed; Start
 * binds the buttons and calls UpdateView, which draws amounts, icons and signed marks from the
 * model's config. UpdateView runs again after a successful claim. From the claim to its reply
 * isLockView blocks both buttons, and either outcome releases it.
 */
#include "reward/features/signin/RvSignInView.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/views/RvToastView.h"
#include "reward/features/common/ClickScale.h"

namespace Torvik::Bramble::RvSDK {
namespace {

ENGINE_REGISTER_COMPONENT(RvSignInView);

// The first object named `name` under `root` (depth first), or null.
engine::Transform* FindNamed(engine::Transform* root, const std::string& name) {
    // `root` must not be null and is itself never matched. A child's whole subtree is searched
    // before its next sibling, so with duplicate names a deep match under an earlier child wins
    // over a later sibling.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = FindNamed(child, name)) return deeper;
    }
    return nullptr;
}

template <class T>
engine::Handle<T> PartOf(engine::Transform* cell, const char* name) {
    // The handle is null when no object has the name and also when that object lacks a T. The
    // first match by name is final: a later object of the same name is not tried.
    engine::Transform* part = FindNamed(cell, name);
    return engine::Handle<T>(part ? part->gameObject()->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> ObjectOf(engine::Transform* cell, const char* name) {
    engine::Transform* part = FindNamed(cell, name);
    return engine::Handle<engine::GameObject>(part ? part->gameObject() : nullptr);
}

void SetOn(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // expanded again. With "7" for "{days}", "{days} of {days}" matches at 0, resumes at 1,
    // matches at 5 and ends as "7 of 7". `from` must not be empty, since an empty string matches
    // at every position.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A localized text on an element, in the Thai font when the language is Thai.
void ShowText(engine::Text& element, const std::string& text) {
    auto& languages = Halvard::CountryLanguageManager::Ins();
    // If no Thai font is available, the element keeps the font it has.
    if (languages.IsThai() && languages.ThaiFont()) element.font = languages.ThaiFont();
    element.text = text;
}

SignInModel& Model() {
    return SignInModel::Instance();
}

}  // namespace

void RvSignInView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("closeBtn", closeBtn);
    v.Field("getBtn", getBtn);
    v.Field("videoObj", videoObj);
}

void RvSignInView::Awake() {
    for (int day = 1; day <= SignInModel::kDays; ++day) BuildCell(day);
    const std::string title = Halvard::CountryLanguageManager::Ins().GetTextByKey(kTitleKey);
    SetViewText(kTitleName, ReplaceAll(title, kDaysPlaceholder, std::to_string(SignInModel::kDays)));
    SetViewText(kTipsName, Halvard::CountryLanguageManager::Ins().GetTextByKey(kTipsKey));
}

void RvSignInView::BuildCell(int day) {
    // `day` runs from 1 to kDays while the array counts from 0: day 3 fills items[2] from the
    // child "Day3".
    SignItem& item = items[static_cast<std::size_t>(day - 1)];
    engine::Transform* cell = FindNamed(transform(), kCellPrefix + std::to_string(day));
    if (!cell) {
        // The item's handles stay null in this case, and the remaining days are still built.
        engine::Log::Errorf("RvSignInView: the template has no cell \"{}{}\"", kCellPrefix, day);
        return;
    }
    item.transform = engine::Handle<engine::Transform>(cell);
    item.coinIcon = PartOf<engine::Image>(cell, kCoinIconName);
    item.amoutText = PartOf<engine::Text>(cell, kAmountName);
    item.dayText = PartOf<engine::Text>(cell, kDayTextName);
    item.mask = ObjectOf(cell, kMaskName);
    item.signedIcon = ObjectOf(cell, kSignedName);
    item.signEffect = ObjectOf(cell, kEffectName);
    if (item.dayText) {
        item.dayText->alignment = engine::TextAnchor::MiddleCenter;
        const std::string text = Halvard::CountryLanguageManager::Ins().GetTextByKey(kDayKey);
        ShowText(*item.dayText, ReplaceAll(text, "{0}", std::to_string(day)));
    }
    // Switched off once here; UpdateView does not touch this part.
    SetOn(ObjectOf(cell, kTemplateOnlyName), false);
}

void RvSignInView::SetViewText(const char* childName, const std::string& text) {
    if (auto element = PartOf<engine::Text>(transform(), childName)) ShowText(*element, text);
}

void RvSignInView::Start() {
    if (closeBtn) closeBtn->onClick.AddListener([this] { CloseView(); });
    if (getBtn) {
        getBtn->onClick.AddListener([this] { GetReward(); });
        OpenClickScale(*getBtn, "RvSignInView");
    }
    UpdateView();
}

void RvSignInView::UpdateView() {
    SignInModel& model = Model();
    if (getBtn) {
        // The button disappears once today is claimed or the week is over. The toggle comes before
        // the rebuild so that the layout reflects it.
        getBtn->gameObject()->SetActive(!model.IsUpLimit());
        if (auto* rect = getBtn->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::Rebuild(rect);
    }
    const std::int32_t d = model.config.currentDay;
    const std::int32_t c = model.config.checkedToday;
    const auto& awards = model.config.awards;
    if (awards.size() > items.size())
        engine::Log::Warningf("RvSignInView: the calendar has {} awards; those past day {} are not shown",
                              awards.size(), items.size());
    // The list may differ in length from the cells. With 5 awards the last two cells keep the
    // state they had; with 9 the loop stops after 7.
    const std::size_t shown = std::min(awards.size(), items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const KpAward& award = awards[i];
        SignItem& item = items[i];
        Platform::SdkWebUtil::SetCurrencyIcon(item.coinIcon.get(), award.sysCode, award.sysIcon);
        if (item.amoutText) item.amoutText->text = DoubleExtensions::ToCurrencyString(award.amount, true);
        const auto day = static_cast<std::int32_t>(i);
        // currentDay counts from 0. With d = 2 and c = 0, cells 0 and 1 are signed and cell 2
        // shows the effect; when c becomes 1, cell 2 is signed too and no cell shows the effect.
        const bool isSigned = day < d || (day == d && c == 1);
        SetOn(item.mask, isSigned);
        SetOn(item.signedIcon, isSigned);
        SetOn(item.signEffect, day == d && c == 0);
    }
}

void RvSignInView::GetReward() {
    if (AudioManager* player = AudioManager::Instance()) player->SoundPlay(kEnsureSound, 1.0f);
    if (isLockView) return;
    SignInModel& model = Model();
    model.ReportEvent_spinClick();
    // Tested here as well, although UpdateView hides the button at the limit: a repeated claim
    // gets a toast and sends no request. The click has been reported by then.
    if (model.config.checkedToday == 1) {
        RvToastView::Show(Halvard::CountryLanguageManager::Ins().GetTextByKey(kSignedToastKey), false,
                          kToastSeconds);
        return;
    }
    // Locked before the request goes out, because the reply handlers are what unlocks the view; a
    // lock set after an immediate failure would stay on.
    isLockView = true;
    engine::Handle<RvSignInView> self(this);
    model.ReqFinished(
        [self] {
            if (self) self->reqFinishSuccess();
        },
        [self] {
            if (self) self->reqFinishFail();
        });
}

void RvSignInView::reqFinishSuccess() {
    isLockView = false;
    // The model sets checkedToday to 1 before it runs this callback, so the redraw marks today's
    // cell as signed and hides the get button.
    UpdateView();
}

void RvSignInView::reqFinishFail() {
    // A failed claim leaves the calendar as it was, so there is nothing to redraw and the button
    // can be tapped again.
    isLockView = false;
}

void RvSignInView::CloseView() {
    // Keeps the view open until a pending claim is answered, so that the reply finds it.
    if (isLockView) return;
    // Reported first: outside a frame the view goes at once.
    ReportEvent_pageQuitClick();
    Destroy();
}

}  // namespace Torvik::Bramble::RvSDK
