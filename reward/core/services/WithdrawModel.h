#pragma once
// The native side's withdrawal of one coin system.

#include <functional>
#include <string>

namespace Torvik::Bramble::RvSDK {

class WithdrawModel {
public:
    // Opens the withdrawal; when the native side answers, refreshes every
    // balance and then hands `callback` (when set) the answer unchanged.
    static void OpenWithdraw(const std::string& sysCode, std::function<void(const std::string&)> callback);
};

}  // namespace Torvik::Bramble::RvSDK
