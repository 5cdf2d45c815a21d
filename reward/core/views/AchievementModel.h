#pragma once
// The achievement: reads the player's progress from the server, claims the
// reward that is due, doubles it after a video, and reports the
// achievement's ad events.

#include <functional>
#include <string>

#include "reward/core/services/ServerRecords.h"

namespace Torvik::Bramble::RvSDK {

class AchievementModel {
public:
    using Success = std::function<void(const KpData_Achievement&)>;
    using Fail = std::function<void(const std::string& error)>;

    // The bodies of the data and reach requests, and of the double request.
    static constexpr const char* kReqBody = R"({"gameCode":"Achievement"})";
    static constexpr const char* kDoubleBody = R"({"gameCode":"Achievement","double":1})";

    static AchievementModel& Instance();

    // Each ends in one call of success or fail; with showLoading the
    // loading view opens first and is hidden on every outcome (after
    // success, before fail).
    void GetData(bool showLoading, Success success, Fail fail);
    // Claims the due reward; its balance goes to the coin system.
    void ReachReward(bool showLoading, Success success, Fail fail);
    // Adds the reply's award to `data`'s, clears its doubles and takes the
    // reply's balance; answers `data` so updated.
    void DoubleReward(bool showLoading, KpData_Achievement data, Success success, Fail fail);

    void AdSuccess();
    void AdShow();
    void AdFailed();
    void AdClick();

private:
    AchievementModel() = default;
};

}  // namespace Torvik::Bramble::RvSDK
