#pragma once
// Claims the ad rebate: the server's reward for the rewarded video just
// watched.

#include <functional>

namespace Torvik::Bramble::RvSDK {

// One rebate claim's result; all zeros when nothing was granted.
struct AdRebateInfo {
    double addCoin = 0;
    double coins = 0;
    double addBonus = 0;
    double bonus = 0;
};

class AdRebateModel {
public:
    // Re-signs the request header, then asks for the rebate; `finish` runs
    // exactly once per completed request. A rebate that added coins then
    // publishes the new balances.
    static void ReqFinished(std::function<void(const AdRebateInfo&)> finish);
};

}  // namespace Torvik::Bramble::RvSDK
