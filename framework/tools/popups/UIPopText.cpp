/*
 * Moves one text node along a straight line from mStartPos to mEndPos as time passes. SetInfo
 * stores the message, restarts mTime and picks both ends; Update interpolates between them until
 * the time is up and then calls Finish, which hides the node and returns it to UIPop. mIsWorking
 * is true between SetInfo and Finish, so a node without a message is left where it is.
 */
#include "framework/tools/popups/UIPopText.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ui/UIMa.h"
#include "framework/tools/popups/UIPop.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIPopText);

void UIPopText::Fields(engine::FieldVisitor& v) {
    v.Field("mText", mText);
    v.Field("mTransform", mTransform);
}

void UIPopText::Awake() {
    // A handle that is already set is kept; otherwise the component on this object is used.
    if (!mText.get()) mText = gameObject()->GetComponent<engine::Text>();
    if (!mTransform.get()) mTransform = gameObject()->GetComponent<engine::RectTransform>();
    mTime = FloatTimeCounter{};
}

void UIPopText::SetInfo(const PopText& pop) {
    mPop = pop;
    if (auto* text = mText.get()) text->text = pop.text;
    mIsWorking = true;
    mTime.ResetCounter();

    engine::Vector2 size{0.0f};
    engine::GameObject* root = UIMa::UIRoot();
    auto* rootRect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    if (rootRect)
        size = {rootRect->rect().width, rootRect->rect().height};
    else
        engine::Log::Error("UIPopText: no UI root rectangle; the message starts at the centre");

    if (pop.IsBullet) {
        // On a root 1080 high, y falls between 0 and 510.
        const float y = engine::Random::Range(0.0f, 0.5f * size.y - 30.0f);
        // A root 1920 wide gives a path from 1920 to -1920, which is 480 units a second at the
        // default 8 s. Without a root both ends have x 0, so the first Update finishes the bullet.
        mStartPos = {size.x, y};
        mEndPos = {-size.x, y};
        Place(mStartPos);
    } else {
        mStartPos = {0.0f, 0.0f};
        mEndPos = {0.0f, 100.0f};
        Place(mStartPos);
    }
}

void UIPopText::Update() {
    if (!mIsWorking) return;
    const float t = mTime.GetPassTime();
    if (!mPop.IsBullet) {
        if (t > popTime) {
            Finish();
            return;
        }
        // Linear in time: 0.25 s into the default 1 s, the message is at y 25.
        Place(mStartPos + (mEndPos - mStartPos) * (t / popTime));
        return;
    }
    // Clamped to 1 so that a late frame lands on the end point, where the x test below becomes
    // true.
    const engine::Vector2 p = mStartPos + (mEndPos - mStartPos) * std::min(t / bulletTime, 1.0f);
    Place(p);
    if (p.x <= mEndPos.x) {
        Finish();
        engine::Log::Info("弹幕回收完毕");
    }
}

void UIPopText::Place(const engine::Vector2& p) {
    if (auto* rect = mTransform.get()) rect->SetAnchoredPosition(p);
}

void UIPopText::Finish() {
    gameObject()->SetActive(false);
    mIsWorking = false;
    UIPop::ReuseNode(this);
}

}  // namespace Corvane
