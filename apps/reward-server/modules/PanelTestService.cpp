/*
 * Checks the shape of three kinds of test request and answers with a small proof of what was
 * understood. Routes binds each path to its handler; the handlers take the account and the body
 * from the call and stop at the first member that is absent or of the wrong type, naming it in the
 * answer. Only the withdraw check reads the store, so the other two are static.
 */
#include "apps/reward-server/modules/PanelTestService.h"

#include <string>

#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;

PanelTestService::PanelTestService(const ModuleContext& context) : store_(context.store) {}

std::vector<Route> PanelTestService::Routes() {
    return {
        {api::kWithdrawTestPath, [this](const Call& c) { return WithdrawTest(c); }},
        {api::kWithdrawAccountTestPath, [](const Call& c) { return WithdrawAccountTest(c); }},
        {api::kUploadTransformPath, [](const Call& c) { return UploadTransform(c); }},
    };
}

Outcome PanelTestService::WithdrawTest(const Call& call) {
    const Account& account = call.account;
    const json& body = call.body;
    const auto withdraw = body.find(api::kWithdrawTestMember);
    // The code sits one object deep. The pointer stays null whether the outer member is absent, is
    // no object, or holds no text code, so one refusal covers all these cases.
    const json* sys = nullptr;
    if (withdraw != body.end() && withdraw->is_object()) {
        const auto it = withdraw->find(api::kSysCode);
        if (it != withdraw->end() && it->is_string()) sys = &*it;
    }
    if (!sys) return {api::kMalformedBody, "withdraw.sysCode"};
    const std::string sysCode = sys->get<std::string>();
    // Checked before the store is asked, so a balance is looked up only for the two known systems.
    if (sysCode != api::kCoinSystem && sysCode != api::kCashSystem)
        return {api::kUnknownCoinSystem, "unknown coin system"};
    const auto balance = store_.GetBalance(account.userId, sysCode);
    if (!balance.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk, {}, {{api::kSysCode, sysCode}, {"coin", balance.value.coin}}};
}

Outcome PanelTestService::WithdrawAccountTest(const Call& call) {
    const Account& account = call.account;
    const json& body = call.body;
    const auto it = body.find(api::kWithdrawAccountMember);
    if (it == body.end() || !it->is_string()) return {api::kMalformedBody, "account"};
    return {api::kOk, {}, {{"userId", account.userId}}};
}

Outcome PanelTestService::UploadTransform(const Call& call) {
    const json& body = call.body;
    const auto data = body.find(api::kUploadTransformData);
    if (data == body.end() || !data->is_object()) return {api::kMalformedBody, "data"};
    const auto info = data->find(api::kUploadTransformInfo);
    if (info == data->end() || !info->is_string()) return {api::kMalformedBody, "data.info"};
    // The member is a text that itself holds JSON, hence this second parse; with exceptions off,
    // bad syntax gives a discarded value.
    const json fields = json::parse(info->get<std::string>(), nullptr, false);
    if (fields.is_discarded() || !fields.is_object()) return {api::kMalformedBody, "data.info is no object"};
    for (const auto& field : fields)
        if (!field.is_string()) return {api::kMalformedBody, "data.info holds a value that is not a text"};
    // Counts the top-level members: {"a":"1","b":"2"} answers 2, an empty object 0, while {"a":1}
    // was refused above.
    return {api::kOk, {}, {{"fields", fields.size()}}};
}

}  // namespace reward_server
