/*
 * Sets up the in-game screen, ties it to the game's events and places its elements over screen or
 * world points. Awake wires the buttons and registers the event handlers, which OnDestroy removes
 * again; Refresh puts the counters, stars and bar back to a level's start values and aims the
 * follower at the grinder. Placement goes through PlaceAt, which chooses its coordinates by the
 * root canvas's mode. Knife, controller and grinder are looked up at each use rather than held.
 */
#include "game/screens/UIGame.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEvents.h"
#include "game/flow/Grinder.h"
#include "game/flow/GuideMaskImage.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/OUUIFollow.h"
#include "game/flow/ParMove.h"
#include "game/flow/PlayerData.h"
#include "game/localization/Localization.h"
#include "game/screens/UIGameSupport.h"
#include "game/sdk/SDKManager.h"

namespace game {

using namespace uigame;

ENGINE_REGISTER_COMPONENT(UIGame);

void UIGame::Fields(engine::FieldVisitor& v) {
    v.Field("mScoreTxt", mScoreTxt);
    v.Field("mLevel", mLevel);
    v.Field("mPlanFill", mPlanFill);
    v.Field("mStar1", mStar1);
    v.Field("mStar2", mStar2);
    v.Field("mStar3", mStar3);
    v.Field("mBtnReset", mBtnReset);
    v.Field("mBtnSet", mBtnSet);
    v.Field("mBtnScissor", mBtnScissor);
    v.Field("mFinger", mFinger);
    v.Field("mWire", mWire);
    v.Field("floatText", floatText);
    v.Field("handAnima", handAnima);
    v.Field("mYindao", mYindao);
    v.Field("heightGuide", heightGuide);
    v.Field("btnYinDao", btnYinDao);
    v.Field("btnYinDaoHand", btnYinDaoHand);
    v.Field("uiFollowGrinder", uiFollowGrinder);
    v.Field("coinParMove", coinParMove);
    v.Field("moneyParMove", moneyParMove);
    v.Field("knifeSpeed", knifeSpeed);
    v.Field("minMoveTime", minMoveTime);
    v.Field("maxMoveTime", maxMoveTime);
    v.Field("fixedDistance", fixedDistance);
    v.Field("knifeEase", knifeEase);
}

// The cast also gives null when the screen held under this name is of another type.
UIGame* UIGame::Find() {
    return dynamic_cast<UIGame*>(Corvane::UIBasicsMa::GetUI(kName));
}

engine::GameObject* UIGame::GetOverUI(const engine::GraphicRaycaster* gr) {
    if (!gr) return nullptr;
    engine::PointerEventData at;
    at.position = PointerScreen();
    // Brings the layout up to date first, so the ray is tested against current rectangles and not
    // those of an earlier pass.
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    std::vector<engine::RaycastResult> hits;
    gr->Raycast(at, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();  // topmost first
}

void UIGame::Awake() {
    // Called for its side effect: it fills rootCanvas early and logs a missing canvas at set-up.
    RootCanvas();
    // Binds a button to a member function through a handle, so a click that comes after the screen
    // is destroyed is dropped. An unset button is skipped.
    auto wire = [this](const engine::Handle<engine::Button>& button, void (UIGame::*handler)()) {
        if (!button) return;
        engine::Handle<UIGame> self(this);
        button->onClick.AddListener([self, handler] {
            if (UIGame* screen = self.get()) (screen->*handler)();
        });
    };
    wire(mBtnReset, &UIGame::RestartGame);
    if (mBtnSet) mBtnSet->onClick.AddListener([] { Corvane::UIBasicsMa::ShowUI(kSettingsName); });
    wire(mBtnScissor, &UIGame::OnScissor);
    // Left to right, matching star numbers: RefreshFillProgress lights index i when i is below
    // getStarNum.
    starAry = {mStar1, mStar2, mStar3};
    SetShown(mBtnScissor, true);
    // Refresh and RefreshFillProgress move the bar through fillAmount, so the image is made a
    // horizontally filled one here, whatever the scene has set.
    if (mPlanFill) {
        mPlanFill->type = engine::Image::Type::Filled;
        mPlanFill->fillMethod = engine::FillMethod::Horizontal;
    }

    Register(true);
    if (btnYinDao)
        btnYinDao->onClick.AddListener([] { engine::Log::Info("UIGame: guide highlight pressed"); });
    if (btnYinDaoHand) {
        // Copies the handle, not the screen, because hiding the highlight needs nothing else from
        // it.
        engine::Handle<engine::Button> guide = btnYinDao;
        btnYinDaoHand->onClick.AddListener([guide] {
            SetShown(guide, false);
            engine::Log::Info("UIGame: guide hand pressed");
        });
    }

    SetShown(floatText, false);
    SetShown(mFinger, false);
    // Besides being hidden, the finger has its image switched off, so showing the object alone
    // does not draw it.
    if (mFinger)
        if (auto* image = mFinger->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
    FindParticleAnchors();
}

void UIGame::Start() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OnInitGame(transform());
}

// The event manager was given `this`, so the handlers must come off before the screen goes. The
// tweens are killed for the same reason: they must not run on past the screen.
void UIGame::OnDestroy() {
    Register(false);
    if (fightDo) fightDo->Kill();
    if (floatTween_) floatTween_->Kill();
}

// One list serves both adding and removing, so a handler added here is also removed on
// destruction. Each id must be paired with a handler that takes that event's arguments.
void UIGame::Register(bool on) {
    using Corvane::EventMa;
    auto hook = [this, on](std::int32_t id, auto handler) {
        if (on)
            EventMa::Register(id, this, handler);
        else
            EventMa::Unregister(id, this, handler);
    };
    hook(SlicingEvent::EventId, &UIGame::Slicing);
    hook(OperationDownEvent::EventId, &UIGame::OnOperationMouseDown);
    hook(OperationDragEvent::EventId, &UIGame::OnOperationMouse);
    hook(OperationUpEvent::EventId, &UIGame::OnOperationMouseUp);
    hook(PieceRecoveredEvent::EventId, &UIGame::OnFloatTextOperation);
    hook(GuideEvent::EventId, &UIGame::OnGuide);
    hook(DelayGuideEvent::EventId, &UIGame::OnDelayGuide);
}

engine::Canvas* UIGame::RootCanvas() {
    // Looks the canvas up while the handle is empty, so a canvas that appears later is still
    // found; until then each call logs the warning.
    if (!rootCanvas) {
        engine::GameObject* found = engine::GameObject::Find(kRootCanvasName);
        rootCanvas = engine::Handle<engine::Canvas>(found ? found->GetComponent<engine::Canvas>() : nullptr);
        if (!rootCanvas) engine::Log::Warningf("UIGame: no root canvas \"{}\"", kRootCanvasName);
    }
    return rootCanvas.get();
}

engine::RectTransform* UIGame::Rect() const {
    return GetComponent<engine::RectTransform>();
}

// A missing canvas counts as overlay, which lets PlaceAt work in plain screen coordinates.
bool UIGame::Overlay() {
    engine::Canvas* canvas = RootCanvas();
    return !canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
}

// Null in overlay mode, where screen points need no camera to convert them.
const engine::Camera* UIGame::CanvasCamera() {
    engine::Canvas* canvas = RootCanvas();
    return Overlay() || !canvas ? nullptr : canvas->worldCamera.get();
}

// In overlay mode the screen point is used directly as the position and `offset` is ignored.
// Otherwise the point is converted into this screen's rectangle and the offset raises it: local
// (120, -40) with offset 50 gives the anchored position (120, 10). If the conversion fails, the
// element stays where it was.
void UIGame::PlaceAt(engine::RectTransform& element, const engine::Vector2& screen, float offset) {
    if (Overlay()) {
        element.transform()->SetPosition(engine::Vector3(screen, 0.0f));
        return;
    }
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    engine::Vector2 local{0.0f};
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(), screen, CanvasCamera(),
                                                                         local))
        element.SetAnchoredPosition(local + engine::Vector2(0.0f, offset));
}

// Projects with the main camera, which views the play field; the canvas's own camera comes in
// later, inside PlaceAt.
void UIGame::PlaceOverWorld(engine::RectTransform& element, const engine::Vector3& world, float offset) {
    PlaceAt(element, engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), world), offset);
}

engine::GameObject* UIGame::BtnScissor() const {
    return mBtnScissor ? mBtnScissor->gameObject() : nullptr;
}

engine::Text* UIGame::CutNum() const {
    return mScoreTxt.get();
}

engine::GameObject* UIGame::Wire() const {
    return mWire ? mWire->gameObject() : nullptr;
}

void UIGame::Refresh() {
    for (const auto& star : starAry) SetShown(star, false);
    // Must go back to 0 with the stars, or RefreshFillProgress would not log them when they are
    // lit again.
    starsShown_ = 0;
    SetShown(handAnima, false);
    LevelInfo* info = Info();
    if (mScoreTxt) {
        // Shows the level's full number of cuts, while RefreshCut shows those left; 0 when there
        // is no level info.
        mScoreTxt->text = std::to_string(info ? info->cutTotalNum : 0);
        mScoreTxt->color = engine::Color::White();
    }
    if (mLevel) mLevel->text = Localization::t(kLevelTextKey, std::to_string(LevelManager::I().currentLevel));
    if (mPlanFill) mPlanFill->fillAmount = 0.0f;

    Grinder* grinder = Grinder::Find();
    if (!grinder) {
        engine::Log::Warning("UIGame: no grinder in the scene to follow");
        // The follower is the last step, so leaving here skips nothing else.
        return;
    }
    if (OUUIFollow* follow = uiFollowGrinder.get()) {
        engine::Transform* point = grinder->transform()->Find(kGrinderFollowName);
        if (!point) engine::Log::Warningf("UIGame: the grinder has no \"{}\"", kGrinderFollowName);
        // A missing follow point clears the target, so the element does not go on following an
        // earlier grinder.
        follow->target = engine::Handle<engine::Transform>(point);
        // Moves the element at once instead of leaving it at its old place until the follower's
        // next update.
        follow->FollowTargetPos();
    }
}

// Stops the knife and drops its collected points and hits before the level starts, so a
// half-finished stroke does not carry over. The level number comes from the player's data. Without
// a controller the level has still been started; just the effect stop and the step advance are
// left out.
void UIGame::RestartGame() {
    if (MouseSlice* knife = MouseSlice::I()) {
        knife->isOperation = false;
        knife->worldPoint.clear();
        knife->infoList.clear();
    }
    LevelManager::I().StartLevel(PlayerData::I().LevelNum());
    GameController* controller = GameController::I();
    if (!controller) {
        engine::Log::Warning("UIGame: no level controller for the restart");
        return;
    }
    controller->StopEffect();
    controller->AdvanceIntersStep();
}

// Waits, then calls the given member function on this screen, so delayed steps can share one
// routine.
engine::Routine UIGame::After(float seconds, void (UIGame::*step)()) {
    co_await engine::WaitForSeconds{seconds};
    (this->*step)();
}

}  // namespace game
