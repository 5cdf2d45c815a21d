/*
 * Sends the coin operations to the native side and turns each text answer into a typed record or a
 * call of `fail`. The public methods wrap their two callbacks with OnAnswer, which sorts the
 * answer by its status and has ReadData read the data part. GetCoinConfigList also stores its
 * result in ScoreInfoSys; the other operations leave that cache alone.
 */
#include "reward/core/services/ScoreSysModel.h"

#include <optional>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/PlatformUtil.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/services/StatusReply.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::PlatformUtil;

// The data (second part) of a success answer as a T; nullopt after an error line.
template <class T>
std::optional<T> ReadData(const StatusReply& reply, const char* operation) {
    // An answer of the marker alone splits into one part, so parts[1] would not exist.
    if (reply.parts.size() < 2) {
        engine::Log::Errorf("ScoreSysModel {}: the success answer carries no data", operation);
        return std::nullopt;
    }
    const std::string& text = reply.parts[1];
    // Text is handed on unparsed, so it need not be JSON, not even a quoted string.
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        // The `false` turns exceptions off: bad JSON gives a discarded value, tested next, instead
        // of a throw inside the native callback.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            engine::Log::Errorf("ScoreSysModel {}: the data is not JSON ({} characters)", operation,
                                text.size());
            return std::nullopt;
        }
        T value{};
        if (!record_detail::ReadValue(json, value, operation)) return std::nullopt;
        return value;
    }
}

// The callback of one operation: `onData` receives the data read as a T and
// is left empty when nothing wants it.
template <class T>
Platform::Callback OnAnswer(const char* operation, std::function<void(const T&)> onData,
                            ScoreSysModel::Fail fail) {
    // `operation` is kept as a bare pointer and used when the answer comes, so it must outlive the
    // request; the callers pass string literals. The two callbacks are moved in and live as long
    // as the returned one.
    return [operation, onData = std::move(onData), fail = std::move(fail)](const std::string& answer) {
        const StatusReply reply = StatusReply::Parse(answer);
        if (reply.status == StatusReply::Status::Other) {
            engine::Log::Warningf("ScoreSysModel {}: the answer is neither a success nor a failure",
                                  operation);
            return;
        }
        if (reply.status == StatusReply::Status::Fail) {
            engine::Log::Warningf("ScoreSysModel {}: the native side answered a failure", operation);
            if (fail) fail();
            return;
        }
        // This comes before the reading, so without `onData` a success answer with missing or
        // unreadable data is neither logged nor reported to `fail`.
        if (!onData) return;
        const std::optional<T> data = ReadData<T>(reply, operation);
        if (!data) {
            if (fail) fail();
            return;
        }
        onData(*data);
    };
}

std::string AmountText(double amount) {
    return fmt::format("{}", amount);
}

}  // namespace

void ScoreSysModel::GetCoinConfigList(Success<std::vector<SceneAdSdkCoinConfig>> success, Fail fail) {
    // The wrapper is never empty, even when `success` is, so OnAnswer always goes on to read the
    // list.
    auto keep = [success = std::move(success)](const std::vector<SceneAdSdkCoinConfig>& list) {
        // Stored before `success` runs, so that callback can already use the cached list. A failed
        // answer leaves the previous list in place.
        ScoreInfoSys::coinConfigArr = list;
        if (success) success(list);
    };
    PlatformUtil::GetInstance().GetCoinConfigList(
        OnAnswer<std::vector<SceneAdSdkCoinConfig>>("GetCoinConfigList", std::move(keep), std::move(fail)));
}

void ScoreSysModel::GetUserCoinInfo(const std::string& sysCode, Success<SceneAdSdkCoinModel> success,
                                    Fail fail) {
    PlatformUtil::GetInstance().GetUserCoinInfo(
        sysCode, OnAnswer<SceneAdSdkCoinModel>("GetUserCoinInfo", std::move(success), std::move(fail)));
}

void ScoreSysModel::GenerateCoinSysCode(const std::string& sysCode, Success<SceneAdSdkCoinConfig> success,
                                        Fail fail) {
    PlatformUtil::GetInstance().GenerateCoinSysCode(
        sysCode, OnAnswer<SceneAdSdkCoinConfig>("GenerateCoinSysCode", std::move(success), std::move(fail)));
}

void ScoreSysModel::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                           Success<std::string> success, Fail fail) {
    PlatformUtil::GetInstance().GetUserCoinInfoSysCode(
        sysCode, coinCode,
        OnAnswer<std::string>("GetUserCoinInfoSysCode", std::move(success), std::move(fail)));
}

// The booking does not reach ScoreInfoSys from here: a caller who wants the cached balance and the
// listeners to follow has to pass the new balance to ScoreInfoSys::UpdateScore. The same holds for
// SubUserScore.
void ScoreSysModel::AddUserScore(const std::string& sysCode, const std::string& coinCode,
                                 const std::string& backup, double amount,
                                 Success<SceneAdSdkCreditsModel> success, Fail fail) {
    PlatformUtil::GetInstance().AddUserScore(
        sysCode, coinCode, backup, AmountText(amount),
        OnAnswer<SceneAdSdkCreditsModel>("AddUserScore", std::move(success), std::move(fail)));
}

void ScoreSysModel::SubUserScore(const std::string& sysCode, const std::string& coinCode,
                                 const std::string& backup, double amount,
                                 Success<SceneAdSdkCreditsModel> success, Fail fail) {
    // The amount is passed with the sign it came with; the operation called, not a minus sign, is
    // what tells taking from adding.
    PlatformUtil::GetInstance().SubUserScore(
        sysCode, coinCode, backup, AmountText(amount),
        OnAnswer<SceneAdSdkCreditsModel>("SubUserScore", std::move(success), std::move(fail)));
}

}  // namespace Torvik::Bramble::RvSDK
