/*
 * Collects popup messages raised as events and hands them one by one to text nodes. Show,
 * registered with EventMa from OnEnable to OnDisable, pushes onto mQueue; Update later takes one
 * message, gets a node from TakeNode and starts it. When its animation ends, UIPopText passes the
 * node to ReuseNode, which puts it on the static mNodeList for TakeNode to hand out again. Until
 * OnInit has created mTimeCounter, Update shows nothing.
 */
#include "framework/tools/popups/UIPop.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/base/EventMa.h"
#include "framework/tools/popups/UIPopText.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIPop);

void UIPop::Fields(engine::FieldVisitor& v) {
    BaseUI::Fields(v);
    v.Field("mNode", mNode);
}

bool UIPop::OnInit(std::any /*arg*/) {
    mTimeCounter.emplace();
    return true;
}

void UIPop::OnEnable() {
    EventMa::Register(UIPopTextArgs::EventId, this, &UIPop::Show);
}

void UIPop::OnDisable() {
    EventMa::Unregister(UIPopTextArgs::EventId, this, &UIPop::Show);
}

void UIPop::Show(std::shared_ptr<UIPopTextArgs> args) {
    if (!args) {
        engine::Log::Error("UIPop: a popup event without its message");
        return;
    }
    mQueue.push(PopText{args->isBulletPop, args->text});
    if (!layerControl.get()) layerControl = gameObject()->GetComponent<engine::Canvas>();
    if (auto* canvas = layerControl.get())
        canvas->sortingOrder = kSortingOrder;
    else
        engine::Log::Warning("UIPop: the popup screen has no canvas to bring to the front");
}

// The list is not checked for duplicates, so a node must come back once per showing; listed twice,
// it could be handed to two messages.
void UIPop::ReuseNode(UIPopText* node) {
    if (!node) return;
    node->gameObject()->SetActive(false);
    mNodeList.emplace_back(node);
}

void UIPop::Update() {
    if (mQueue.empty() || isShowLoading || !mTimeCounter) return;
    // Three messages queued in one frame therefore appear a little over 0.4 s apart, since each
    // one shown resets the counter.
    if (mTimeCounter->GetPassTime() <= kSpacing) return;
    PopText pop = std::move(mQueue.front());
    mQueue.pop();
    UIPopText* node = TakeNode();
    if (!node) {
        // The message has already left the queue and the counter is not reset, so the next Update
        // goes straight on to the next message.
        engine::Log::Error("UIPop: no popup text template; message \"" + pop.text + "\" dropped");
        return;
    }
    // Activated before SetInfo, which writes through handles that UIPopText::Awake may have to
    // fill.
    node->gameObject()->SetActive(true);
    node->SetInfo(pop);
    mTimeCounter->ResetCounter();
}

UIPopText* UIPop::TakeNode() {
    while (!mNodeList.empty()) {
        UIPopText* node = mNodeList.back().get();
        mNodeList.pop_back();
        if (!node) continue;  // destroyed while idle
        node->transform()->SetAsLastSibling();
        return node;
    }
    UIPopText* original = mNode.get();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(original->gameObject(), transform());
    if (!copy->activeSelf()) copy->SetActive(true);
    copy->transform()->SetLocalScale(engine::Vector3(1.0f));
    return copy->GetComponent<UIPopText>();
}

}  // namespace Corvane
