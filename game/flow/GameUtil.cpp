/*
 * Offers delayed actions, a message box, toasts, a loading overlay and a guide mask from one
 * overlay object. The message box is built on first use beside this object, under the same parent,
 * while the overlay and the mask are by default its own children and come to the front with it.
 * Requests share one box, one overlay and one mask, so a new message or guide takes the place of
 * the one before. Awake has to run before the first toast, because it sets up the toast manager. A
 * request whose object is missing is logged and dropped.
 */
#include "game/flow/GameUtil.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/tools/DelayScheduler.h"
#include "platform/tools/ToastManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameUtil);

namespace {

namespace tools = Torvik::Bramble::Platform;

// The first object named `name` below `parent`, depth first.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // A child is tested before its own subtree, but that subtree comes before the next
        // sibling. So a match deep in the first branch wins over a direct child further on.
        if (child->name() == name) return child;
        if (engine::GameObject* deeper = Child(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void GameUtil::Fields(engine::FieldVisitor& v) {
    v.Field("guideMask", guideMask);
    v.Field("loading", loading);
}

void GameUtil::Awake() {
    instance_ = engine::Handle<GameUtil>(this);
    tools::ToastManager::Init(nullptr, transform(), tools::ToastManager::kDefaultName);
    tools::DelayScheduler::Init(this);
    engine::Transform* t = transform();
    if (!guideMask && t->childCount() > 0)
        guideMask = engine::Handle<GuideMask>(t->GetChild(0)->GetComponent<GuideMask>());
    if (!loading && t->childCount() > 1)
        loading = engine::Handle<engine::GameObject>(t->GetChild(1)->gameObject());
    if (!guideMask) engine::Log::Errorf("GameUtil {}: no guide mask (first child)", name());
    if (!loading) engine::Log::Errorf("GameUtil {}: no loading overlay (second child)", name());
}

void GameUtil::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

// The action is taken by value and so lives in the coroutine; the caller's copy may be gone before
// the wait ends.
engine::Routine GameUtil::IEDelay(float duration, std::function<void()> action) {
    co_await engine::WaitForSeconds{duration};
    if (action) action();
}

void GameUtil::Delay(float duration, std::function<void()> action) {
    StartCoroutine(IEDelay(duration, std::move(action)));
}

void GameUtil::BringToFront() {
    transform()->SetSiblingIndex(kFrontIndex);
}

// Built once and kept in a handle. The cancel listener is added here, once, while ShowModal
// replaces the confirm listener on each call.
engine::GameObject* GameUtil::Modal() {
    if (modal) return modal.get();
    auto prefab = engine::Resources::Load<engine::Prefab>(kModalPath);
    engine::GameObject* box = prefab ? prefab->Instantiate(transform()->parent()) : nullptr;
    if (!box) {
        engine::Log::Errorf("GameUtil: no modal template at {}", kModalPath);
        return nullptr;
    }
    box->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    box->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    modal = engine::Handle<engine::GameObject>(box);
    // The cancel button only closes the box.
    engine::GameObject* cancel = Child(box, kModalCancelName);
    if (auto* button = cancel ? cancel->GetComponent<engine::Button>() : nullptr) {
        engine::Handle<engine::GameObject> self(box);
        button->onClick.AddListener([self] {
            if (self) self->SetActive(false);
        });
    }
    return box;
}

// All three children are required, even when showCancel is false and the cancel button is only to
// be hidden.
void GameUtil::ShowModal(const std::string& content, std::function<void()> confim, bool showCancel) {
    engine::GameObject* box = Modal();
    if (!box) return;
    engine::GameObject* textObject = Child(box, kModalTextName);
    engine::GameObject* cancel = Child(box, kModalCancelName);
    engine::GameObject* confirmObject = Child(box, kModalConfirmName);
    auto* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
    auto* confirm = confirmObject ? confirmObject->GetComponent<engine::Button>() : nullptr;
    if (!text || !cancel || !confirm) {
        engine::Log::Errorf("GameUtil: the modal template lacks its {}, {} or {} child", kModalTextName,
                            kModalCancelName, kModalConfirmName);
        return;
    }
    text->text = content;
    cancel->SetActive(showCancel);
    // The box is reused, so without this a click would also run the actions of earlier messages.
    confirm->onClick.RemoveAllListeners();
    engine::Handle<engine::GameObject> self(box);
    confirm->onClick.AddListener([self, confim = std::move(confim)] {
        // Hidden before the action runs, because the action may show the next message, as the
        // network check in GameInit does. Hiding afterwards would close that new message at once.
        if (self) self->SetActive(false);
        if (confim) confim();
    });
    box->SetActive(true);
    box->transform()->SetSiblingIndex(kFrontIndex);
}

void GameUtil::ShowToast(const std::string& text) {
    // Toasts were given this object's transform in Awake, so moving it forward puts them in front
    // of its siblings.
    BringToFront();
    tools::ToastManager::ShowToast(text, kToastTime);
}

// False also covers a missing overlay, so it does not prove that one is now showing.
bool GameUtil::ShowLoading() {
    engine::GameObject* overlay = loading.get();
    if (!overlay) {
        engine::Log::Errorf("GameUtil {}: no loading overlay to show", name());
        return false;
    }
    // A repeated call while the overlay shows neither starts another timeout nor extends the
    // running one.
    if (overlay->activeSelf()) return true;
    BringToFront();
    overlay->SetActive(true);
    StartCoroutine(LoadingTimeout());
    return false;
}

void GameUtil::HideLoading() {
    if (engine::GameObject* overlay = loading.get()) overlay->SetActive(false);
}

engine::Routine GameUtil::LoadingTimeout() {
    co_await engine::WaitForSeconds{kLoadingTimeout};
    HideLoading();
}

// The name is recorded at the request, not when the mask appears. HasShowGuideMask therefore
// answers true during the delay, and still does if HideGuideMask drops the request before anything
// was shown.
void GameUtil::ShowGuideMask(engine::GameObject* target, const std::string& name, float delay) {
    if (!target) {
        engine::Log::Errorf("GameUtil: no target for the guide mask {}", name);
        return;
    }
    // Tests the target's own switch only; an inactive parent does not stop the request.
    if (!target->activeSelf()) return;
    if (!guideMask) {
        engine::Log::Errorf("GameUtil: no guide mask to show {}", name);
        return;
    }
    BringToFront();
    shownGuideMasks[name] = true;
    curGuide = name;
    engine::Image* image = target->GetComponent<engine::Image>();
    // The mask takes an image as its target, so a plain object gets one; the clear colour keeps
    // its look unchanged.
    if (!image) {
        image = target->AddComponent<engine::Image>();
        image->color = engine::Color::Clear();
    }
    guideMask->target = engine::Handle<engine::Image>(image);
    // Only the latest request shows the mask.
    StopCoroutine(pendingGuide_);
    pendingGuide_ = StartCoroutine(GuideMaskDelay(delay));
}

engine::Routine GameUtil::GuideMaskDelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Looked up again after the wait, since the mask may have gone in the meantime.
    if (GuideMask* mask = guideMask.get()) {
        mask->gameObject()->SetActive(true);
        mask->Restart();
    }
}

void GameUtil::HideGuideMask() {
    StopCoroutine(pendingGuide_);
    if (GuideMask* mask = guideMask.get()) mask->gameObject()->SetActive(false);
    // Only the current name is cleared; shownGuideMasks keeps its entry, so the guide still counts
    // as shown.
    curGuide.clear();
}

}  // namespace game
