#pragma once
// The reward SDK's host in the scene: one persistent component that routes
// the native side's answers to their registered callbacks, counts on-line
// time, stores the launch and pause time stamps and ticks the timer service
// once a frame. Server requests of the reward layer run as its routines.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::Platform {

class SDKGaming : public engine::Component {
    ENGINE_COMPONENT(SDKGaming)
public:
    // The payload of a message that carries none.
    static constexpr const char* kDefaultPayload = "null";
    // Joins the payload's parts; readers split it on '|' again.
    static constexpr const char* kJoinText = "|";
    // Stored preferences.
    static constexpr const char* kOnlineSecondsKey = "SDKGaming.onlineSeconds";
    static constexpr const char* kOnlineMinutesKey = "SDKGaming.onlineMinutes";
    static constexpr const char* kLaunchTimeKey = "SDKGaming.launchTime";
    static constexpr const char* kPauseTimeKey = "SDKGaming.pauseTime";
    static constexpr const char* kConsoleFlagKey = "SDKGaming.openConsole";

    // The live host, or null.
    static SDKGaming* instance();

    // Hooks of the services above the bridge; each is skipped while unset.
    // The on-line minutes to report.
    static inline std::function<void(int)> onlineMinutesReport;
    // The timer service's per-frame tick.
    static inline std::function<void()> timerTick;
    // A ready offer-wall placement (the banner item checks its placement).
    static inline std::function<void(const std::string&)> okSpinBannerReady;
    // Opens the debug console unless it is shown.
    static inline std::function<void()> showLogView;
    // The start steps of the view manager and the SDK's sound player.
    static inline std::function<void(SDKGaming&)> hostCreated;

    // The camera of the SDK's views, a setting of the scene; hostCreated
    // hands it to the view manager.
    engine::Handle<engine::Camera> uiCamera;

    std::string bindCallBack(Callback callback);
    void SDKCallBack(std::string_view msgName);
    void OnOkSpinReady(const std::string& placement);
    void ShowLogView();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    // Stores the pause time stamp when the application loses the focus.
    void OnApplicationFocus(bool focus) override;

    static void ResetForTests();

private:
    static engine::Routine OnlineTimeRoutine(SDKGaming* host);
    void AddOnlineSecond();

    std::map<std::string, Callback> callBackMap;
    int callBackId = 0;
};

}  // namespace Torvik::Bramble::Platform
