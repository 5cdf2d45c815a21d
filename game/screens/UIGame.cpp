#include "game/screens/UIGame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/base/CoroutineTool.h"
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
#include "game/flow/TrashBox.h"
#include "game/flow/Vibration.h"
#include "game/localization/Localization.h"
#include "game/sdk/SDKManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIGame);

const std::array<const char*, 5> UIGame::floatTextDefine = {"praise_cool", "praise_great", "praise_nice",
                                                            "praise_perfect", "praise_amazing"};

namespace {

constexpr int kFloatTextChance = 4;
constexpr int kVibrationChance = 6;
constexpr int kLuckyDraw = 2;

LevelInfo* Info() {
    return LevelManager::I().levelInfo.get();
}

engine::Vector2 PointerScreen() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

template <class T>
void SetShown(const engine::Handle<T>& target, bool on) {
    if (!target) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        target->SetActive(on);
    else
        target->gameObject()->SetActive(on);
}

}  // namespace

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

UIGame* UIGame::Find() {
    return dynamic_cast<UIGame*>(Corvane::UIBasicsMa::GetUI(kName));
}

engine::GameObject* UIGame::GetOverUI(const engine::GraphicRaycaster* gr) {
    if (!gr) return nullptr;
    engine::PointerEventData at;
    at.position = PointerScreen();
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    std::vector<engine::RaycastResult> hits;
    gr->Raycast(at, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();  // topmost first
}

void UIGame::Awake() {
    RootCanvas();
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
    starAry = {mStar1, mStar2, mStar3};
    SetShown(mBtnScissor, true);
    if (mPlanFill) {
        mPlanFill->type = engine::Image::Type::Filled;
        mPlanFill->fillMethod = engine::FillMethod::Horizontal;
    }

    Register(true);
    if (btnYinDao)
        btnYinDao->onClick.AddListener([] { engine::Log::Info("UIGame: guide highlight pressed"); });
    if (btnYinDaoHand) {
        engine::Handle<engine::Button> guide = btnYinDao;
        btnYinDaoHand->onClick.AddListener([guide] {
            SetShown(guide, false);
            engine::Log::Info("UIGame: guide hand pressed");
        });
    }

    SetShown(floatText, false);
    SetShown(mFinger, false);
    if (mFinger)
        if (auto* image = mFinger->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
    for (auto [name, anchor] :
         {std::pair{kCoinParticleName, &coinParticle}, {kMoneyParticleName, &moneyParticle}}) {
        engine::Transform* found = transform()->Find(name);
        *anchor = engine::Handle<engine::GameObject>(found ? found->gameObject() : nullptr);
        if (!found) engine::Log::Warningf("UIGame: no \"{}\" anchor", name);
        SetShown(*anchor, false);
    }
}

void UIGame::Start() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OnInitGame(transform());
}

void UIGame::OnDestroy() {
    Register(false);
    if (fightDo) fightDo->Kill();
    if (floatTween_) floatTween_->Kill();
}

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

bool UIGame::Overlay() {
    engine::Canvas* canvas = RootCanvas();
    return !canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
}

const engine::Camera* UIGame::CanvasCamera() {
    engine::Canvas* canvas = RootCanvas();
    return Overlay() || !canvas ? nullptr : canvas->worldCamera.get();
}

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

void UIGame::PlaceOverWorld(engine::RectTransform& element, const engine::Vector3& world, float offset) {
    PlaceAt(element, engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), world), offset);
}

engine::Vector3 UIGame::PointerWorld() {
    const engine::Camera* camera = engine::Camera::main();
    const float distance = camera ? std::abs(camera->transform()->position().z) : 10.0f;
    engine::Vector3 p = engine::Input::ScreenToWorldPoint(engine::Vector3(PointerScreen(), distance));
    p.z = 0.0f;
    return p;
}

engine::Transform* UIGame::Knife() {
    MouseSlice* knife = MouseSlice::I();
    return knife ? knife->knifeRect.get() : nullptr;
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

bool UIGame::ScissorShown() const {
    engine::GameObject* scissor = BtnScissor();
    return scissor && scissor->activeInHierarchy();
}

void UIGame::Refresh() {
    for (const auto& star : starAry) SetShown(star, false);
    starsShown_ = 0;
    SetShown(handAnima, false);
    LevelInfo* info = Info();
    if (mScoreTxt) {
        mScoreTxt->text = std::to_string(info ? info->cutTotalNum : 0);
        mScoreTxt->color = engine::Color::White();
    }
    if (mLevel) mLevel->text = Localization::t(kLevelTextKey, std::to_string(LevelManager::I().currentLevel));
    if (mPlanFill) mPlanFill->fillAmount = 0.0f;

    Grinder* grinder = Grinder::Find();
    if (!grinder) {
        engine::Log::Warning("UIGame: no grinder in the scene to follow");
        return;
    }
    if (OUUIFollow* follow = uiFollowGrinder.get()) {
        engine::Transform* point = grinder->transform()->Find(kGrinderFollowName);
        if (!point) engine::Log::Warningf("UIGame: the grinder has no \"{}\"", kGrinderFollowName);
        follow->target = engine::Handle<engine::Transform>(point);
        follow->FollowTargetPos();
    }
}

void UIGame::RefreshCut() {
    if (LevelInfo* info = Info(); info && mScoreTxt) mScoreTxt->text = std::to_string(info->cutNum);
}

void UIGame::RefreshFillProgress() {
    GameController* controller = GameController::I();
    if (!controller || controller->allArea <= 0.0) return;
    const float ratio = static_cast<float>(controller->accumulativeArea / controller->allArea);
    if (mPlanFill) mPlanFill->fillAmount = ratio;
    for (int i = 0; i < static_cast<int>(starAry.size()); ++i) {
        const bool lit = i < controller->getStarNum;
        SetShown(starAry[static_cast<std::size_t>(i)], lit);
        if (lit && i >= starsShown_) engine::Log::Infof("UIGame: star {} lit at {}", i + 1, ratio);
    }
    starsShown_ = controller->getStarNum;
}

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

void UIGame::SlicingCheck() {
    if (GameController* controller = GameController::I()) controller->CheckResult();
}

void UIGame::Slicing() {
    RefreshCut();
    SetShown(mBtnScissor, true);
}

void UIGame::OnScissor() {
    SetShown(mBtnScissor, false);
    StartCoroutine(EnableSlicingShortDelay());
}

engine::Routine UIGame::EnableSlicingShortDelay() {
    co_await engine::WaitForSeconds{kScissorDelay};
    if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = true;
}

engine::Routine UIGame::After(float seconds, void (UIGame::*step)()) {
    co_await engine::WaitForSeconds{seconds};
    (this->*step)();
}

engine::Routine UIGame::KnifeHideDelay(engine::Handle<engine::Transform> knife) {
    co_await engine::WaitForSeconds{kKnifeHideDelay};
    if (knife) knife->gameObject()->SetActive(false);
}

void UIGame::OnOperationMouseDown(engine::Vector3 p) {
    if (ScissorShown()) return;
    if (engine::GameObject* over =
            GetOverUI(RootCanvas() ? RootCanvas()->GetComponent<engine::GraphicRaycaster>() : nullptr)) {
        engine::Transform* parent = over->transform()->parent();
        if (over->GetComponent<engine::Button>() || (parent && parent->GetComponent<engine::Button>())) {
            engine::Log::Infof("UIGame: press on the button \"{}\"", over->name());
            return;
        }
    }
    if (fightDo) fightDo->Kill();
    fightDo.reset();
    if (engine::Transform* knife = Knife()) {
        knife->SetPosition(PointerWorld());
        knife->gameObject()->SetActive(true);
    }
    if (mFinger) {
        PlaceAt(*mFinger, PointerScreen());
        mFinger->gameObject()->SetActive(true);
    }
    SetShown(mWire, true);
    downMousePoint = p;
}

void UIGame::OnOperationMouse(engine::Vector3 p) {
    if (ScissorShown()) return;
    RootCanvas();
    if (mFinger && mWire) {
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        engine::Vector2 pointer{0.0f};
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(), PointerScreen(),
                                                                         CanvasCamera(), pointer);
        const float distance = glm::distance(mFinger->anchoredPosition(), pointer);
        const engine::Vector3 drag = p - downMousePoint;
        const float length = glm::length(drag);
        const float angle =
            length > 0.0f ? glm::degrees(std::acos(std::clamp(drag.y / length, -1.0f, 1.0f))) : 0.0f;
        const engine::Quaternion rotation =
            engine::QuaternionEuler(engine::Vector3(0.0f, 0.0f, drag.x < 0.0f ? angle : -angle));
        mFinger->transform()->SetLocalRotation(rotation);
        if (engine::Transform* knife = Knife()) knife->SetLocalRotation(rotation);
        mWire->SetSizeDelta(engine::Vector2(mWire->sizeDelta().x, std::abs(distance)));
    }
    if (LevelInfo* info = Info(); info && info->cutNum <= 0)
        StartCoroutine(After(kNoCutsCheckDelay, &UIGame::SlicingCheck));
}

void UIGame::OnOperationMouseUp(engine::Vector3 /*p*/) {
    SetShown(mWire, false);
    engine::Transform* knife = Knife();
    if (!knife) {
        engine::Log::Warning("UIGame: no knife sprite to throw");
        return;
    }
    const engine::Vector3 target = PointerWorld();
    const float d = glm::distance(knife->position(), target);
    const float r = d / fixedDistance;
    const float duration = knifeSpeed * (1.0f + std::abs(r - 1.0f));
    if (knifeSpeed <= minMoveTime) knifeSpeed = minMoveTime;
    if (std::max(knifeSpeed, minMoveTime) >= maxMoveTime) knifeSpeed = maxMoveTime;
    engine::Log::Infof("UIGame: knife thrown {} in {} s", d, duration);
    engine::Handle<engine::Transform> thrown(knife);
    fightDo = engine::Tween::Move(knife, target, duration, true);
    fightDo->SetEase(knifeEase)->OnComplete(
        [thrown] { Corvane::CoroutineTool::I()->StartCoroutine(KnifeHideDelay(thrown)); });
}

void UIGame::ShowGuide() {
    SetShown(handAnima, false);
    Grinder* grinder = Grinder::Find();
    if (!grinder) {
        engine::Log::Warning("UIGame: no grinder for the guide hand");
        return;
    }
    if (handAnima) {
        for (const engine::Handle<TrashBox>& entry : grinder->boxList) {
            TrashBox* box = entry.get();
            if (!box || box->isPlayParticle) continue;
            handAnima->gameObject()->SetActive(true);
            if (box->handPos) PlaceOverWorld(*handAnima, box->handPos->position(), kAboveOffset);
            break;
        }
    }
    if (PlayerData::I().SkinId() == 1 && !(handAnima && handAnima->gameObject()->activeInHierarchy()))
        PlayerData::I().SkinId(0);
}

void UIGame::OnGuide(std::shared_ptr<GuideEvent> /*e*/) {
    const bool firstLevelGuide = PlayerData::I().LevelNum() == 1 && PlayerData::I().SkinId() == 1;
    if (firstLevelGuide || (handAnima && handAnima->gameObject()->activeInHierarchy())) ShowGuide();
}

void UIGame::OnDelayGuide() {
    ShowGuide();
}

void UIGame::OnFloatTextOperation(std::shared_ptr<PieceRecoveredEvent> /*e*/) {
    if (engine::Random::Range(0, kFloatTextChance) == kLuckyDraw && !floatTextShowing && floatText) {
        floatTextShowing = true;
        auto* rect = floatText->GetComponent<engine::RectTransform>();
        Grinder* grinder = Grinder::Find();
        engine::Transform* anchor = grinder ? grinder->transform()->Find(kFloatTextAnchor) : nullptr;
        if (anchor && rect)
            PlaceOverWorld(*rect, anchor->position());
        else
            engine::Log::Warningf("UIGame: no grinder point \"{}\" for the praise text", kFloatTextAnchor);
        const auto pick =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(floatTextDefine.size())));
        floatText->text = Localization::t(floatTextDefine[pick]);
        floatText->gameObject()->SetActive(true);
        if (rect) {
            engine::Handle<engine::RectTransform> moving(rect);
            const engine::Vector2 end = rect->anchoredPosition() + engine::Vector2(0.0f, kFloatTextRise);
            floatTween_ = engine::Tween::To(
                [moving] { return moving ? moving->anchoredPosition() : engine::Vector2(0.0f); },
                [moving](engine::Vector2 at) {
                    if (moving) moving->SetAnchoredPosition(at);
                },
                end, kFloatTextTime);
            engine::Handle<UIGame> self(this);
            floatTween_->SetEase(engine::Ease::InQuad)->OnComplete([self] {
                if (!self) return;
                SetShown(self->floatText, false);
                self->floatTextShowing = false;
            });
        }
    }
    const int vibration = engine::PlayerPrefs::GetInt(MouseSlice::kVibrationKey, 1);
    if (engine::Random::Range(0, kVibrationChance) == kLuckyDraw && vibration == 1) Vibration::Vibrate();
}

void UIGame::UpdateGuidance(const engine::RectTransform* btnRect) {
    if (LevelManager::I().currentLevel != kGuideLevel) {
        SetShown(mYindao, false);
        return;
    }
    SetShown(mYindao, true);
    if (!heightGuide || !mYindao) return;
    if (btnRect) heightGuide->transform()->SetPosition(btnRect->transform()->position());
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    mYindao->centre = heightGuide->anchoredPosition();
    mYindao->radius = kGuideRadius;
    engine::Log::Infof("UIGame: highlight centre ({}, {})", mYindao->centre.x, mYindao->centre.y);
    engine::Log::Infof("UIGame: highlight radius {}", mYindao->radius);
}

void UIGame::SetCoinParticleFrom(const engine::Transform* ts) {
    auto* anchor = coinParticle ? coinParticle->GetComponent<engine::RectTransform>() : nullptr;
    if (!ts || !anchor) return;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), ts->position());
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    engine::Vector2 local{0.0f};
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(), screen, CanvasCamera(),
                                                                         local))
        anchor->SetAnchoredPosition(local + engine::Vector2(0.0f, kAboveOffset));
}

void UIGame::SetCoinParticleFromUI(const engine::Transform* ts) {
    if (ts && coinParticle) coinParticle->transform()->SetPosition(ts->position());
}

void UIGame::SetMoneyParticleFromUI(const engine::Transform* ts) {
    if (ts && moneyParticle) moneyParticle->transform()->SetPosition(ts->position());
}

void UIGame::ShowCoinParticle() {
    SetShown(coinParticle, true);
    PlayMover(coinParMove, "coin");
}

void UIGame::PlaceYieldCoin(int index) {
    const engine::Transform* plan = mPlanFill ? mPlanFill->transform()->parent() : nullptr;
    if (!plan || index < 0 || index >= plan->childCount()) {
        engine::Log::Warningf("UIGame: the progress bar has no place for yield {}", index);
        return;
    }
    SetCoinParticleFromUI(plan->GetChild(index));
}

void UIGame::ShowMoneyParticle() {
    SetShown(moneyParticle, true);
    PlayMover(moneyParMove, "money");
}

void UIGame::PlayMover(const engine::Handle<ParMove>& mover, const char* what) {
    if (ParMove* move = mover.get())
        move->Play();
    else
        engine::Log::Warningf("UIGame: no {} particle mover to play", what);
}

}  // namespace game
