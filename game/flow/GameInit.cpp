/*
 * Takes the scene from loading to a running level. Awake prepares the interface, physics,
 * resources and audio; Start then launches two activities, the network and SDK check and the
 * loading bar, and LateUpdate waits for both. They meet through the flags sdkReady and
 * loadingDone, and the bar also reads sdkReady to fill faster. Callbacks that may run later hold a
 * handle to the component and test it, so they do nothing once it is gone. The first level is
 * either a child of the level node, for design work, or the saved one.
 */
#include "game/flow/GameInit.h"

#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameUtil.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/localization/Localization.h"
#include "game/screens/ScreenSwitch.h"
#include "game/sdk/GameSdkFacade.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameInit);

// Set in the constructor, so a replacement assigned before Start is the one that gets called.
GameInit::GameInit()
    : initSdk([](Action success, Action fail) {
          GameSdkFacade::Instance().InitSDK(std::move(success), std::move(fail));
      }) {}

void GameInit::Fields(engine::FieldVisitor& v) {
    v.Field("isDesignLevel", isDesignLevel);
    v.Field("canvas", canvas);
    v.Field("gravity", gravity);
    v.Field("addCutNum", addCutNum);
    v.Field("levelNode", levelNode);
    v.Field("LoadingPanel", LoadingPanel);
    v.Field("uiGame", uiGame);
    v.Field("uiSet", uiSet);
    v.Field("uiResult", uiResult);
    v.Field("fruitsGravity", fruitsGravity);
}

// The canvas has to be resolved first, because both the UI root and a loading panel made from the
// template depend on it.
void GameInit::Awake() {
    instance_ = engine::Handle<GameInit>(this);
    if (!canvas) canvas = engine::Handle<engine::GameObject>(engine::GameObject::Find(kCanvasName));
    engine::Transform* uiRoot = canvas ? canvas->transform()->Find(kUIRootName) : nullptr;
    if (uiRoot) {
        // Only direct children are switched off. SetUpLoadingPanel runs later and switches its
        // panel on again, should it sit under this root.
        for (int i = 0; i < uiRoot->childCount(); ++i) uiRoot->GetChild(i)->gameObject()->SetActive(false);
    } else {
        engine::Log::Errorf("GameInit: no UI root \"{}\" under the canvas; screens cannot be shown",
                            kUIRootName);
    }

    engine::Physics2D::SetGravity({0.0f, gravity});
    Corvane::ResourcesMa::loadType = Corvane::ELoadType::Resource;
    SetUpAudio();
    Corvane::UIBasicsMa::path = kUIPath;
    Corvane::UIBasicsMa::mUIRoot =
        engine::Handle<engine::GameObject>(uiRoot ? uiRoot->gameObject() : nullptr);
    Corvane::AudioMa::PlayAudio(kMusic, true, 0.0f);
    SetUpLoadingPanel();
}

void GameInit::SetUpAudio() {
    Corvane::AudioConfig config;
    config.fileName = Corvane::AudioMa::FileName(kConfiguredSound);
    config.isLoop = false;
    config.volume = 1.0f;
    config.ignoreTime = kConfiguredSoundIgnoreTime;
    Corvane::AudioMa::AddAudioConfig(config);
    Corvane::AudioMa::Init();
}

void GameInit::SetUpLoadingPanel() {
    // A panel set in the scene wins; the template is used only when there is a canvas to hang it
    // under.
    if (!LoadingPanel && canvas) {
        auto prefab = engine::Resources::Load<engine::Prefab>(kLoadingPanelPath);
        if (engine::GameObject* panel = prefab ? prefab->Instantiate(canvas->transform()) : nullptr)
            LoadingPanel = engine::Handle<engine::GameObject>(panel);
    }
    // A missing panel does not stop the start: LateUpdate counts it as shown, and
    // LoadingBarRoutine counts on without a bar.
    if (!LoadingPanel) {
        engine::Log::Errorf("GameInit: no loading panel (nor its template at {}); the game starts without it",
                            kLoadingPanelPath);
    } else {
        engine::Transform* panel = LoadingPanel->transform();
        engine::Transform* text = panel->Find(kLoadingTextName);
        engine::Transform* bar = panel->Find(kLoadingBarName);
        loadingText =
            engine::Handle<engine::Text>(text ? text->gameObject()->GetComponent<engine::Text>() : nullptr);
        loadingBar =
            engine::Handle<engine::Image>(bar ? bar->gameObject()->GetComponent<engine::Image>() : nullptr);
        if (!loadingText)
            engine::Log::Errorf("GameInit: the loading panel has no text \"{}\"", kLoadingTextName);
        if (!loadingBar)
            engine::Log::Errorf("GameInit: the loading panel has no fill image \"{}\"", kLoadingBarName);
        if (loadingText) loadingText->text = Localization::t(kLoadingTextKey);
        LoadingPanel->SetActive(true);
    }
    // Set with or without a panel, since LateUpdate starts the game through this callback.
    // Anything assigned to onLoaded before Awake is overwritten here.
    onLoaded = [self = engine::Handle<GameInit>(this)] {
        if (self) self->OnLoadingFinished();
    };
}

void GameInit::Start() {
    CheckNetworkAndInitSdk();
    StartCoroutine(LoadingBarRoutine());
}

// Clears the shared handle only when it still points here, so destroying an older object does not
// drop a newer one that has registered since.
void GameInit::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

// Each pass either starts the SDK, schedules another pass or asks the player, and the timer and
// the modal both lead back here. With kSilentRetries at 4, failures at counts 0 to 3 retry
// silently and the fifth reaches the modal. The count is not reset, so later failures go straight
// there.
void GameInit::CheckNetworkAndInitSdk() {
    const engine::Handle<GameInit> self(this);
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        // One action serves success and failure alike, because the game must start even when the
        // SDK cannot.
        const Action ready = [self] {
            if (self) self->sdkReady = true;
        };
        if (initSdk) {
            initSdk(ready, ready);
        } else {
            engine::Log::Error("GameInit: nothing initialises the SDK; the game starts without it");
            sdkReady = true;
        }
        return;
    }
    if (networkRetryCount < kSilentRetries) {
        RetryNetworkCheckLater();
        ++networkRetryCount;
        return;
    }
    // Without GameUtil there is no modal, so the check keeps polling. The flag limits the log to
    // one line instead of one a second.
    GameUtil* util = GameUtil::Instance();
    if (!util) {
        if (!noModalLogged_)
            engine::Log::Error("GameInit: no network and no GameUtil to say so; checking every second");
        noModalLogged_ = true;
        RetryNetworkCheckLater();
        return;
    }
    util->ShowModal(
        Localization::t(kNoNetworkKey, kNoNetworkParams[0], kNoNetworkParams[1], kNoNetworkParams[2]),
        [self] {
            // The modal has no cancel button, so confirming is the way on, and it repeats the
            // whole check.
            if (self) self->CheckNetworkAndInitSdk();
        },
        false);
}

// GameUtil hosts the wait when it exists, otherwise this component does. The handle matters in the
// first case, where the host can outlive this object.
void GameInit::RetryNetworkCheckLater() {
    Action again = [self = engine::Handle<GameInit>(this)] {
        if (self) self->CheckNetworkAndInitSdk();
    };
    if (GameUtil* util = GameUtil::Instance())
        util->Delay(kRetryDelay, std::move(again));
    else
        StartCoroutine(GameUtil::IEDelay(kRetryDelay, std::move(again)));
}

// Progress is counted in frames, not seconds. Without the SDK the bar needs about 100 steps of
// 0.01. With the SDK ready from the start each step is 0.11, so nine steps reach 0.99 and the
// tenth, 1.10, ends it. If the SDK answers at 0.50, five more steps are enough.
engine::Routine GameInit::LoadingBarRoutine() {
    float value = 0.0f;
    if (loadingBar) loadingBar->fillAmount = 0.0f;
    co_await engine::NextFrame{};
    while (true) {
        value += kBarStep;
        if (sdkReady) value += kBarStepSdkReady;
        // The bar can finish before the SDK answers; LateUpdate then goes on waiting for sdkReady.
        // The value that passes 1 is not drawn.
        if (value > 1.0f) {
            loadingDone = true;
            co_return;
        }
        if (loadingBar) loadingBar->fillAmount = value;
        co_await engine::NextFrame{};
    }
}

// A panel that exists but is switched off holds the start back.
void GameInit::LateUpdate() {
    const bool panelShown = !LoadingPanel || LoadingPanel->activeSelf();
    if (started || !panelShown || !loadingDone || !sdkReady) return;
    // Set before the callback runs, so the game cannot be started a second time.
    started = true;
    if (onLoaded) onLoaded();
}

void GameInit::OnLoadingFinished() {
    if (LoadingPanel) LoadingPanel->SetActive(false);
    ScreenSwitch::Show(kInGameUIName);
    StartFirstLevel();
    engine::Log::Infof("GameInit: loaded in {:.3f} s; level {} is up", engine::Time::realtimeSinceStartup(),
                       LevelManager::I().currentLevel);
}

// The design path needs the flag, a level node and at least one child; otherwise the saved level
// starts. It does by hand what StartLevel is asked to do in the other path.
void GameInit::StartFirstLevel() {
    engine::Transform* node = levelNode ? levelNode->transform() : nullptr;
    if (isDesignLevel && node && node->childCount() > 0) {
        engine::GameObject* level = node->GetChild(0)->gameObject();
        LevelInfo* info = level->GetComponent<LevelInfo>();
        if (!info) {
            engine::Log::Warningf("GameInit: the design level {} has no LevelInfo; default settings are used",
                                  level->name());
            info = level->AddComponent<LevelInfo>();
        }
        LevelManager& manager = LevelManager::I();
        // The level and its settings are registered before InitLevel, so code that asks the
        // manager during the set-up finds them.
        manager.levelObjects.emplace_back(level);
        manager.levelInfo = engine::Handle<LevelInfo>(info);
        if (GameController* controller = GameController::I())
            controller->InitLevel(*level);
        else
            engine::Log::Error("GameInit: no level controller to set up the design level");
        SetKnifeOff();
        if (LoadingPanel) LoadingPanel->SetActive(false);
        return;
    }
    // There was no design level to use, so the flag is cleared and later readers see a normal run.
    if (isDesignLevel) isDesignLevel = false;
    ReleaseStart();
}

void GameInit::ReleaseStart() {
    // The templates are hidden before the level starts; doing it afterwards could also hide a
    // level placed under the same node.
    if (engine::Transform* node = levelNode ? levelNode->transform() : nullptr)
        for (int i = 0; i < node->childCount(); ++i) node->GetChild(i)->gameObject()->SetActive(false);
    LevelManager::I().StartLevel(PlayerData::I().LevelNum());
    SetKnifeOff();
}

// Called after the level set-up in both paths, so the knife ends up off whatever the set-up did to
// it.
void GameInit::SetKnifeOff() {
    if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = false;
}

}  // namespace game
