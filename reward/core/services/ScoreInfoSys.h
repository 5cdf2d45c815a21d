#pragma once
// The cache of the player's coin balances, one per coin system, for the
// process: filled from the native side and kept current by the balances that
// server replies bring. Listeners hear every balance that arrives.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "reward/core/services/SceneAdSdkRecords.h"

namespace Torvik::Bramble::RvSDK {

// Listeners of (sysCode, balance). A listener may add or remove
// listeners while it is called; one removed then is not called.
class ScoreSyncListener {
public:
    using Listener = std::function<void(const std::string& sysCode, double coin)>;
    // An id for Remove.
    int Add(Listener listener) { return listeners_.Add(std::move(listener)); }
    void Remove(int id) { listeners_.Remove(id); }
    void Invoke(const std::string& sysCode, double coin) const { listeners_.InvokeCurrent(sysCode, coin); }
    void Clear() { listeners_.Clear(); }

private:
    engine::EventList<const std::string&, double> listeners_;
};

class ScoreInfoSys {
public:
    static inline ScoreSyncListener scoreSyncListener;
    // The last list of coin systems; none before the first answer.
    static inline std::optional<std::vector<SceneAdSdkCoinConfig>> coinConfigArr;
    static inline std::map<std::string, SceneAdSdkCoinModel> coinModelDic;

    // The list of coin systems, then every balance.
    static void InitUserScoreInfo();
    // Asks for the balance of every coin system of the settings, in order;
    // each answer replaces the cached one of its sysCode and is announced.
    // Without settings nothing happens.
    static void UpdateUserAllScoreInfo();
    static std::optional<SceneAdSdkCoinModel> GetUserScoreInfoBySysCode(const std::string& sysCode);
    // Sets the cached balance of `sysCode` when there is one, and always
    // tells the listeners.
    static void UpdateScore(const std::string& sysCode, double coin);

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::RvSDK
