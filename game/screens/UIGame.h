#pragma once
// The screen on top of the play field while a level runs: cuts left, level
// label, recovered-area bar with three stars, the reset, settings and
// scissor buttons, the drag indicator and the thrown knife, the grinder
// tutorial hand, the praise text with its occasional vibration, the level-3
// highlight and the coin and money anchors of the grinder's yield effect.
// The stars follow GameController::getStarNum: the controller lights them
// (sound, yield) and this screen only draws what it decided.
// One file per job: UIGame.cpp (set-up, events, placement, refresh),
// UIGameCounter, UIGameKnife, UIGameGuideHand, UIGamePraise,
// UIGameHighlight and UIGameParticles.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/ui/BaseBasicsUI.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class GraphicRaycaster;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GuideEvent;
class GuideMaskImage;
class OUUIFollow;
class ParMove;
class PieceRecoveredEvent;

class UIGame : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(UIGame)
public:
    static constexpr const char* kName = "UIGame";
    static constexpr const char* kSettingsName = "UISet";
    static constexpr const char* kRootCanvasName = "Canvas";
    static constexpr const char* kCoinParticleName = "CoinParticle";
    static constexpr const char* kMoneyParticleName = "MoneyParticle";
    // The grinder's child the follower keeps the screen's element over.
    static constexpr const char* kGrinderFollowName = "UIFollowPoint";
    // The grinder's grandchild the praise text rises from.
    static constexpr const char* kFloatTextAnchor = "Effects/FloatTextPoint";
    static constexpr const char* kStarSound = "sounds/star";
    static constexpr const char* kLevelTextKey = "level";
    // Localization keys of the praise texts.
    static const std::array<const char*, 5> floatTextDefine;
    static constexpr float kFloatTextRise = 100.0f;
    static constexpr float kFloatTextTime = 1.3f;
    static constexpr float kAboveOffset = 50.0f;
    static constexpr float kGuideRadius = 50.0f;
    static constexpr float kNoCutsCheckDelay = 3.0f;
    static constexpr float kScissorDelay = 0.1f;
    static constexpr float kKnifeHideDelay = 0.001f;
    static constexpr int kGuideLevel = 3;

    // The held in-game screen, or null.
    static UIGame* Find();
    // The topmost UI object under the pointer for `gr`, or null.
    static engine::GameObject* GetOverUI(const engine::GraphicRaycaster* gr);

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void RefreshCut();
    // The bar at the controller's recovered ratio, the stars it has lit.
    void RefreshFillProgress();
    void RestartGame();
    void ShowGuide();
    void SlicingCheck();
    void SetCoinParticleFrom(const engine::Transform* ts);
    void SetCoinParticleFromUI(const engine::Transform* ts);
    void SetMoneyParticleFromUI(const engine::Transform* ts);
    void ShowCoinParticle();
    // The grinder's yield: the coin particle placed at the progress bar's
    // child of that index (the star just lit).
    void PlaceYieldCoin(int index);
    void ShowMoneyParticle();
    void UpdateGuidance(const engine::RectTransform* btnRect);
    void SetRewardUse() {}

    engine::GameObject* BtnScissor() const;
    engine::GameObject* Wire() const;
    engine::Text* CutNum() const;

    // Event handlers.
    void Slicing();
    void OnOperationMouseDown(engine::Vector3 p);
    void OnOperationMouse(engine::Vector3 p);
    void OnOperationMouseUp(engine::Vector3 p);
    void OnFloatTextOperation(std::shared_ptr<PieceRecoveredEvent> e);
    void OnGuide(std::shared_ptr<GuideEvent> e);
    void OnDelayGuide();

    engine::Handle<engine::Text> mScoreTxt;
    engine::Handle<engine::Text> mLevel;
    engine::Handle<engine::Image> mPlanFill;
    engine::Handle<engine::Image> mStar1, mStar2, mStar3;
    engine::Handle<engine::Button> mBtnReset, mBtnSet, mBtnScissor;
    engine::Handle<engine::RectTransform> mFinger;
    engine::Handle<engine::RectTransform> mWire;
    engine::Handle<engine::Text> floatText;
    engine::Handle<engine::RectTransform> handAnima;
    engine::Handle<GuideMaskImage> mYindao;
    engine::Handle<engine::RectTransform> heightGuide;
    engine::Handle<engine::Button> btnYinDao, btnYinDaoHand;
    engine::Handle<OUUIFollow> uiFollowGrinder;
    // The particle movers the coin and money anchors play when shown.
    engine::Handle<ParMove> coinParMove, moneyParMove;
    float knifeSpeed = 0.1f;
    float minMoveTime = 1.0f;
    float maxMoveTime = 1.0f;
    float fixedDistance = 1.0f;
    engine::Ease knifeEase = engine::Tweener::kDefaultEase;

    std::array<engine::Handle<engine::Image>, 3> starAry;
    engine::Handle<engine::Canvas> rootCanvas;
    engine::Vector3 downMousePoint{0.0f};
    engine::TweenHandle fightDo;
    bool floatTextShowing = false;
    engine::Handle<engine::GameObject> coinParticle, moneyParticle;

private:
    engine::Canvas* RootCanvas();
    engine::RectTransform* Rect() const;
    bool Overlay();
    const engine::Camera* CanvasCamera();
    // Places `element` over a screen point as the root canvas's mode asks;
    // `offset` is added to the anchored position outside overlay mode.
    void PlaceAt(engine::RectTransform& element, const engine::Vector2& screen, float offset = 0.0f);
    void PlaceOverWorld(engine::RectTransform& element, const engine::Vector3& world, float offset = 0.0f);
    // The pointer's world point on the z = 0 plane.
    static engine::Vector3 PointerWorld();
    static engine::Transform* Knife();
    bool ScissorShown() const;
    static void PlayMover(const engine::Handle<ParMove>& mover, const char* what);
    void FindParticleAnchors();
    void OnScissor();
    void Register(bool on);
    engine::Routine EnableSlicingShortDelay();
    engine::Routine After(float seconds, void (UIGame::*step)());
    static engine::Routine KnifeHideDelay(engine::Handle<engine::Transform> knife);

    engine::TweenHandle floatTween_;
    // Stars already drawn, for the log line of a newly lit one.
    int starsShown_ = 0;
};

}  // namespace game
