#pragma once
// Brings the game scene up. When created: hides every screen under the UI
// root, sets the gravity, loads from the application's resources, registers
// the audio, gives the screen manager its path and root, starts the music
// and shows the loading panel. When the scene starts: checks the network
// (four silent retries a second apart, then a modal on each failure) and
// initialises the SDK, while the loading bar fills. Once the bar is full and
// the SDK has answered (success or failure) it hides the panel, opens the
// in-game screen and starts the first level, once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameInit : public engine::Component {
    ENGINE_COMPONENT(GameInit)
public:
    using Action = std::function<void()>;

    // Found by name when `canvas` is unset.
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kUIRootName = "UIRoot";
    static constexpr const char* kUIPath = "prefabs/ui/";
    static constexpr const char* kInGameUIName = "UIGame";
    // Instantiated under the canvas when `LoadingPanel` is unset.
    static constexpr const char* kLoadingPanelPath = "prefabs/ui/LoadingPanel";
    // The panel's children (paths below the panel).
    static constexpr const char* kLoadingTextName = "LoadingText";
    static constexpr const char* kLoadingBarName = "Bar/Fill";
    static constexpr const char* kLoadingTextKey = "loading";
    // The no-network message and its three parameters.
    static constexpr const char* kNoNetworkKey = "no_network_retry";
    static constexpr const char* kNoNetworkParams[3] = {"Wi-Fi", "4G", "5G"};
    static constexpr int kSilentRetries = 4;
    static constexpr float kRetryDelay = 1.0f;
    static constexpr const char* kConfiguredSound = "sounds/grind";
    static constexpr float kConfiguredSoundIgnoreTime = 0.7f;
    static constexpr const char* kMusic = "sounds/bgm";
    static constexpr float kBarStep = 0.01f;
    static constexpr float kBarStepSdkReady = 0.1f;

    // The start-up object of the scene, or null.
    static GameInit* I() { return instance_.get(); }

    // Scene settings.
    bool isDesignLevel = false;
    engine::Handle<engine::GameObject> canvas;
    float gravity = -35.0f;
    int addCutNum = 5;
    engine::Handle<engine::GameObject> levelNode;
    engine::Handle<engine::GameObject> LoadingPanel;
    engine::Handle<engine::GameObject> uiGame;
    engine::Handle<engine::GameObject> uiSet;
    engine::Handle<engine::GameObject> uiResult;
    float fruitsGravity = 10.0f;

    // Run-time state.
    engine::Handle<engine::Text> loadingText;
    engine::Handle<engine::Image> loadingBar;
    bool sdkReady = false;
    bool loadingDone = false;
    bool started = false;
    int networkRetryCount = 0;
    Action onLoaded;

    // Starts the SDK layer; both callbacks may come later. The facade's
    // InitSDK unless replaced.
    std::function<void(Action success, Action fail)> initSdk;

    GameInit();
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    // The start check runs after the frame's routines, so the game starts in
    // the frame in which the bar is done.
    void LateUpdate() override;
    void OnDestroy() override;

    void CheckNetworkAndInitSdk();
    engine::Routine LoadingBarRoutine();
    void OnLoadingFinished();
    void StartFirstLevel();
    // Hides the design templates, starts the saved level and switches the
    // knife off.
    void ReleaseStart();

private:
    void SetUpAudio();
    void SetUpLoadingPanel();
    void RetryNetworkCheckLater();
    void SetKnifeOff();

    bool noModalLogged_ = false;
    static inline engine::Handle<GameInit> instance_;
};

}  // namespace game
