/*
 * Looks up a coin operation in a table, turns its text arguments into a JSON body and posts that
 * to the operation's path. The table's row also says which member of the reply to hand back.
 * Refusals before the post, failures of the post and replies without the expected member all end
 * in the same `fail`, so the caller gets an answer in those cases too.
 */
#include "platform/desktop/DesktopCoins.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/desktop/DesktopServerRequest.h"
#include "platform/web/RewardApi.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;
namespace {

struct CoinOperation {
    std::string_view method;
    std::string_view path;
    std::string_view member;             // of the reply's data; empty: the whole data
    std::vector<std::string_view> keys;  // the body's member of each argument, in order
};

const std::vector<CoinOperation>& Operations() {
    // Built once and not changed afterwards, so the pointers that Find returns stay valid. The
    // order of a row's keys must match the order of the arguments: for SubUserScore the fourth
    // text becomes the amount.
    static const std::vector<CoinOperation> operations = {
        {"GetCoinConfigList", api::kCoinConfigListPath, api::kCoinConfigList, {}},
        {"GetUserCoinInfo", api::kUserCoinInfoPath, api::kUserCoin, {api::kSysCode}},
        {"GenerateCoinSysCode", api::kGenerateCoinSysCodePath, api::kCoinConfig, {api::kSysCode}},
        {"GetUserCoinInfoSysCode", api::kUserCoinInfoSysCodePath, "", {api::kSysCode, api::kCoinCode}},
        {"AddUserScore",
         api::kAddUserScorePath,
         "",
         {api::kSysCode, api::kCoinCode, api::kBackup, api::kAmount}},
        {"SubUserScore",
         api::kSubUserScorePath,
         "",
         {api::kSysCode, api::kCoinCode, api::kBackup, api::kAmount}},
    };
    return operations;
}

const CoinOperation* Find(const std::string& method) {
    for (const CoinOperation& operation : Operations())
        if (operation.method == method) return &operation;
    return nullptr;
}

// The amount the bridge writes as decimal text.
std::optional<double> Amount(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "2.5" passes, while "2,5" stops at the comma and "5x" at the
    // letter. The finite check is needed because from_chars also reads "inf" and "nan", which JSON
    // cannot hold.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

void DesktopCoins::Send(const std::string& method, const std::vector<std::string>& args,
                        const std::string& adHeader, DesktopLogin::Answer answer) {
    // Captures copies, because the server's answer can call it after Send has returned and its
    // parameters are gone.
    auto fail = [method, answer](const std::string& why) {
        engine::Log::Errorf("DesktopCoins: {} failed: {}", method, why);
        answer({PlatformUtil::kFailMarker});
    };
    const CoinOperation* operation = Find(method);
    if (!operation) return fail("not a coin operation");
    // Checked before the loop, which uses the argument's index to read the row's keys.
    if (args.size() != operation->keys.size())
        return fail(fmt::format("{} arguments, not {}", args.size(), operation->keys.size()));
    if (adHeader.empty()) return fail("no login yet");
    nlohmann::json body = nlohmann::json::object();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string key(operation->keys[i]);
        // The amount goes out as a JSON number; other arguments stay texts even when they consist
        // of digits.
        if (key != api::kAmount) {
            body[key] = args[i];
            continue;
        }
        const auto amount = Amount(args[i]);
        if (!amount) return fail(fmt::format("the amount \"{}\" is not a decimal number", args[i]));
        body[key] = *amount;
    }
    const std::string member(operation->member);
    auto reply = [member, answer, fail](const nlohmann::json& data) {
        // dump() writes JSON, so a member that is a text keeps its quotes in the answer.
        if (member.empty()) return answer({PlatformUtil::kSuccessMarker, data.dump()});
        if (!data.is_object() || !data.contains(member))
            return fail(fmt::format("the reply's data has no {}", member));
        answer({PlatformUtil::kSuccessMarker, data[member].dump()});
    };
    DesktopServerRequest::Post(operation->path, body, adHeader, std::move(reply), fail);
}

}  // namespace Torvik::Bramble::Platform
