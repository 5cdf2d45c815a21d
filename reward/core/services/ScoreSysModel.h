#pragma once
// The coin operations of the native side. Each answer is in the status form;
// the failure marker calls `fail` (when set) after a warning, any other
// status calls nothing. On the success marker the data (the second part) is
// read for `success`, only when `success` is set (the coin systems' list is
// always read, to keep it in ScoreInfoSys); data that is missing or
// unreadable is logged and calls `fail`. Nothing times out: an answer that
// never comes leaves the caller waiting.

#include <functional>
#include <string>
#include <vector>

#include "reward/core/services/SceneAdSdkRecords.h"

namespace Torvik::Bramble::RvSDK {

class ScoreSysModel {
public:
    template <class T>
    using Success = std::function<void(const T&)>;
    using Fail = std::function<void()>;

    static void GetCoinConfigList(Success<std::vector<SceneAdSdkCoinConfig>> success, Fail fail);
    static void GetUserCoinInfo(const std::string& sysCode, Success<SceneAdSdkCoinModel> success, Fail fail);
    static void GenerateCoinSysCode(const std::string& sysCode, Success<SceneAdSdkCoinConfig> success,
                                    Fail fail);
    // `success` receives the data as it stands.
    static void GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                       Success<std::string> success, Fail fail);
    // The amount goes to the native side as the shortest decimal text that
    // reads back as the same double ("1000", "12.5", "1e+20").
    static void AddUserScore(const std::string& sysCode, const std::string& coinCode,
                             const std::string& backup, double amount,
                             Success<SceneAdSdkCreditsModel> success, Fail fail);
    static void SubUserScore(const std::string& sysCode, const std::string& coinCode,
                             const std::string& backup, double amount,
                             Success<SceneAdSdkCreditsModel> success, Fail fail);
};

}  // namespace Torvik::Bramble::RvSDK
