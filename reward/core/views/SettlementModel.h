#pragma once
// The last reward the player received: its award, the new balance and the
// scene's ad rules. Opens the settlement popup and makes the double-reward
// request once the player has watched a video. One settlement at a time.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/EventList.h"
#include "reward/core/services/GameCode.h"
#include "reward/core/services/SceneType.h"
#include "reward/core/services/ServerRecords.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDK {

// A settlement's award as the native side would see it; nothing fills or
// reads it.
struct SDKSettlementData {
    std::string sysCode;
    double award = 0;
    std::int32_t video = 0;
};

// Listeners called by the settlement view after it has destroyed
// itself; one removed while they are called is not called.
class SettlementCloseEvent {
public:
    int Add(std::function<void()> listener) { return listeners_.Add(std::move(listener)); }
    void Remove(int id) { listeners_.Remove(id); }
    void Invoke() const { listeners_.InvokeCurrent(); }
    void Clear() { listeners_.Clear(); }

private:
    engine::EventList<> listeners_;
};

class SettlementModel {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string& message)>;

    static constexpr const char* kCoinKey = "coin";
    static constexpr const char* kCodeKey = "sys_code";
    static constexpr const char* kDoubleKey = "double";
    static constexpr const char* kRewardReceiveEvent = "sdk_reward_receive";
    static constexpr const char* kRewardButtonEvent = "sdk_reward_button_click";

    static const std::optional<KpDataCommon>& Data() { return data; }
    static void Data(std::optional<KpDataCommon> value) { data = std::move(value); }

    // Replaces the settlement and opens its view; an absent `postData` only logs.
    static void Show(const std::optional<KpDataCommon>& postData, SceneType scene,
                     ListenerPtr listener = nullptr);
    // Asks the server to double the award of the scene's game code; nothing
    // (no callback) before the first settlement.
    static void ReqDouble(Action success, FailAction fail);
    static void ReportEvent_rewardButtomClick(bool isNoThank);

    static inline std::optional<KpDataCommon> data;
    static inline SceneType sceneType = SceneType::None;
    // The game code of the last settlement whose scene had one.
    static inline GameCode gameCode = GameCode::None;
    static inline SettlementCloseEvent closeCallback;
    static inline bool isGetDoubleAward = false;

    static void ResetForTests();

private:
    static void ReportEvent_rewardReceive(bool isDouble);
};

}  // namespace Torvik::Bramble::RvSDK
