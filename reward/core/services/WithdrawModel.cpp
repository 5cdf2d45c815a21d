/*
 * Passes a withdrawal to the platform bridge, wrapping the caller's callback in a handler that
 * starts a balance refresh first.
 */
#include "reward/core/services/WithdrawModel.h"

#include <utility>

#include "platform/bridge/PlatformUtil.h"
#include "reward/core/services/ScoreInfoSys.h"

namespace Torvik::Bramble::RvSDK {

void WithdrawModel::OpenWithdraw(const std::string& sysCode,
                                 std::function<void(const std::string&)> callback) {
    Platform::PlatformUtil::GetInstance().OpenWithdraw(
        sysCode, [callback = std::move(callback)](const std::string& answer) {
            // Runs whatever the answer says, even without a callback, because the text is not
            // examined here.
            ScoreInfoSys::UpdateUserAllScoreInfo();
            if (callback) callback(answer);
        });
}

}  // namespace Torvik::Bramble::RvSDK
