/*
 * Fills the balance cache and announces changes. InitUserScoreInfo asks for the list of coin
 * systems, then for the balances; each answer goes into coinModelDic and then to the listeners.
 * UpdateScore takes a balance known from elsewhere along the same path, without asking the native
 * side.
 */
#include "reward/core/services/ScoreInfoSys.h"

#include "engine/core/Runtime.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/ScoreSysModel.h"

namespace Torvik::Bramble::RvSDK {
namespace {

const bool registered = engine::Runtime::AddResetHook(&ScoreInfoSys::ResetForTests);

}  // namespace

void ScoreInfoSys::InitUserScoreInfo() {
    ScoreSysModel::GetCoinConfigList(nullptr, nullptr);
    UpdateUserAllScoreInfo();
}

void ScoreInfoSys::UpdateUserAllScoreInfo() {
    const auto config = SDKConfig::Instance();
    if (!config) return;  // its load logged why
    for (const CoinCodes& coin : config->currencyConfig) {
        ScoreSysModel::GetUserCoinInfo(
            coin.sysCode,
            [](const SceneAdSdkCoinModel& model) {
                // The key is the sysCode in the answer, not the one asked for. Storing comes
                // first, so a listener that looks the balance up finds the new one.
                coinModelDic[model.sysCode] = model;
                scoreSyncListener.Invoke(model.sysCode, model.coin);
            },
            nullptr);
    }
}

std::optional<SceneAdSdkCoinModel> ScoreInfoSys::GetUserScoreInfoBySysCode(const std::string& sysCode) {
    const auto it = coinModelDic.find(sysCode);
    if (it == coinModelDic.end()) return std::nullopt;
    return it->second;
}

void ScoreInfoSys::UpdateScore(const std::string& sysCode, double coin) {
    const auto it = coinModelDic.find(sysCode);
    // Only `coin` changes; totalAdd and the other fields keep the last answer's values. An unknown
    // sysCode gets no entry.
    if (it != coinModelDic.end()) it->second.coin = coin;
    scoreSyncListener.Invoke(sysCode, coin);
}

void ScoreInfoSys::ResetForTests() {
    scoreSyncListener.Clear();
    coinConfigArr.reset();
    coinModelDic.clear();
}

}  // namespace Torvik::Bramble::RvSDK
