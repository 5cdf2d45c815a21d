/*
 * Turns a path, a header text and a body into one JSON envelope, using flat route lists gathered
 * from the modules at construction. A request is matched by path, passes the header check unless
 * its route is open, has its body parsed and then goes to the route that takes its game code. A
 * refusal travels as an Outcome with a non-zero code to the end of Handle, where the audit line,
 * HTTP status and envelope are all derived from it. The lists do not change after construction, so
 * route pointers stay valid, and Load checks the agreement between routes that the lookups count
 * on.
 */
#include "apps/reward-server/RewardService.h"

#include "apps/reward-server/RequestFields.h"
#include "apps/reward-server/RequestSigner.h"
#include "apps/reward-server/RouteTable.h"
#include "apps/reward-server/ServerClock.h"
#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;

RewardService::RewardService(RewardStore& store, RewardServerSettings settings, std::string secret)
    : store_(store), settings_(std::move(settings)), secret_(std::move(secret)) {
    // Passes the members, because both parameters have been moved from by now. They are declared
    // before modules_, so they also outlive the modules.
    modules_ = MakeModules({store_, settings_, secret_});
    for (const auto& module : modules_) {
        // Module order and the order within a module carry over, which settles which route of a
        // path counts as its first.
        for (Route& route : module->Routes()) routes_.push_back(std::move(route));
        for (RawRoute& route : module->RawRoutes()) rawRoutes_.push_back(std::move(route));
    }
}

RewardService::~RewardService() = default;

bool RewardService::Load() {
    bool ok = true;
    for (std::size_t i = 0; i < routes_.size(); ++i) {
        const Route& a = routes_[i];
        for (std::size_t j = i + 1; j < routes_.size(); ++j) {
            const Route& b = routes_[j];
            if (a.path != b.path) continue;
            // Routes may share a path only if their game codes differ and their open and get flags
            // agree. Handle and AnswersGet read those flags from the first route of the path,
            // before a body has named a game code.
            if (a.gameCode == b.gameCode || a.open != b.open || a.get != b.get) {
                engine::Log::Errorf("reward server: two routes of {} clash", a.path);
                ok = false;
            }
        }
        // A raw route shares its path with no other route, whatever the game code.
        for (const RawRoute& raw : rawRoutes_)
            if (raw.path == a.path) {
                engine::Log::Errorf("reward server: two routes of {} clash", a.path);
                ok = false;
            }
    }
    // Modules load only after a clean route check, and the first one to fail keeps the later ones
    // from loading.
    for (const auto& module : modules_)
        if (ok && !module->Load()) ok = false;
    return ok;
}

std::string RewardService::Envelope(int code, std::string_view message, const json& data) {
    // The code and the data are present in every envelope, the data as null if there is none; the
    // message key appears only with a text.
    json out = {{api::kCode, code}, {api::kData, data}};
    if (!message.empty()) out[api::kMessage] = message;
    return out.dump();
}

const Route* RewardService::Find(std::string_view path) const {
    for (const Route& r : routes_)
        if (r.path == path) return &r;
    return nullptr;
}

const Route* RewardService::FindFor(std::string_view path, const json& body) const {
    const std::string code = fields::GameCode(body);
    const Route* any = nullptr;
    for (const Route& r : routes_) {
        if (r.path != path) continue;
        // A route without a game code is only the fallback, wherever it stands. With routes for ""
        // and "a" on one path, a body naming "a" gets the second and a body naming "b" gets the
        // first.
        if (r.gameCode.empty()) {
            if (!any) any = &r;
        } else if (r.gameCode == code) {
            return &r;
        }
    }
    return any;
}

std::vector<std::string_view> RewardService::SignedPaths() const {
    std::vector<std::string_view> paths;
    for (const Route& r : routes_)
        if (!r.open && Find(r.path) == &r) paths.push_back(r.path);
    return paths;
}

bool RewardService::AnswersGet(std::string_view path) const {
    const Route* route = Find(path);
    return route && route->get;
}

std::optional<RewardReply> RewardService::HandleRaw(std::string_view path, std::string_view target) const {
    // Neither the header check nor the audit of Handle applies on this way.
    for (const RawRoute& r : rawRoutes_)
        if (r.path == path) return r.handle(target);
    return std::nullopt;
}

RewardReply RewardService::Handle(std::string_view path, const std::optional<std::string>& adHeader,
                                  std::string_view body) {
    const Route* route = Find(path);
    Outcome outcome;
    Account account;
    if (!route) {
        outcome = {api::kUnknownPath, "unknown path"};
    } else {
        // The header is checked before the body is parsed, so a refused caller costs no body
        // parse. For an open route the account keeps its default values.
        if (!route->open) outcome = Authenticate(adHeader, account);
        if (outcome.code == api::kOk) {
            // With exceptions turned off, ill-formed JSON comes back as a discarded value, which
            // the test below catches.
            json parsed = json::parse(body, nullptr, false);
            if (parsed.is_null()) parsed = json::object();  // a body of `null` carries no members
            if (parsed.is_discarded() || !parsed.is_object()) {
                outcome = {api::kMalformedBody, "the body is not a JSON object"};
            } else if (const Route* chosen = FindFor(path, parsed)) {
                outcome = chosen->handle({account, parsed});
            } else if (fields::GameCode(parsed).empty()) {
                // FindFor found nothing and the body names no game code, so this path has no
                // fallback route and needs a code.
                outcome = {api::kMalformedBody, "gameCode"};
            } else {
                outcome = {api::kUnknownGameCode, "no feature of that game code here"};
            }
        }
    }
    // The audit: a known path, the account and the amount only (bodies and
    // headers carry secrets); a plain read or login that went well logs nothing.
    const std::string_view shown = route ? path : std::string_view("an unknown path");
    if (outcome.code != api::kOk)
        engine::Log::Warningf("reward server: audit user={} route={} amount={} result=refused {}: {}",
                              account.userId, shown, outcome.amount, outcome.code, outcome.message);
    else if (outcome.grant)
        engine::Log::Infof("reward server: audit user={} route={} amount={} result=granted", account.userId,
                           shown, outcome.amount);
    // Only these two codes change the HTTP status. The other refusals, a bad signature among them,
    // go out as 200 with their code in the envelope.
    const int status = outcome.code == api::kUnknownPath   ? 404
                       : outcome.code == api::kServerError ? 500
                                                           : 200;
    return {status, Envelope(outcome.code, outcome.message, outcome.data)};
}

Outcome RewardService::Authenticate(const std::optional<std::string>& adHeader, Account& account) {
    if (!adHeader || adHeader->empty()) return {api::kMissingHeader, "no request header"};
    // Measured before parsing, so that an oversized header is not parsed at all.
    if (adHeader->size() > 4 * api::kMaxFieldSize)
        return {api::kMissingHeader, "the request header is too long"};
    const json header = json::parse(*adHeader, nullptr, false);
    if (header.is_discarded() || !header.is_object())
        return {api::kMissingHeader, "the request header is not JSON"};
    // No field is used until the signature over the header holds.
    if (!RequestSigner::Verify(header, secret_)) return {api::kBadSignature, "bad signature"};
    const auto token = fields::Text(header, api::kHeaderToken, true);
    const auto device = fields::Text(header, api::kHeaderDeviceId, true, {}, api::kMaxDeviceIdSize);
    if (!token || !device) return {api::kUnknownAccount, "the header names no account"};
    // One code for every stale, future or ill-formed time stamp and for an
    // old token: the client logs in again on it.
    const ServerRules& rules = settings_.rules;
    const std::int64_t now = clock::UnixNow();
    const auto stamp = fields::Seconds(fields::Text(header, api::kHeaderTimestamp, false).value_or(""));
    // Both ends are inclusive: with a lifetime of 3600, a skew of 60 and now at 10000, stamps from
    // 6400 to 10060 pass.
    if (!stamp || *stamp < now - rules.credentialLifetime || *stamp > now + rules.clockSkew)
        return {api::kExpired, "the header's time stamp is expired or ill-formed"};
    // The store holds only the token's hash, so the lookup goes by hash too.
    auto found = store_.FindByToken(RewardStore::HashSecret(*token));
    if (!found.ok()) return {api::kServerError, "storage failure"};
    // A token shown with another device's id gets the same answer as a token nobody has.
    if (!found.value || found.value->deviceId != *device) return {api::kUnknownAccount, "unknown account"};
    if (now - found.value->tokenIssued > rules.credentialLifetime)
        return {api::kExpired, "the token has expired"};
    // The caller's account is written only here, so a refused header is audited with a default
    // account.
    account = *found.value;
    account.signedAt = *stamp;
    return {};
}

}  // namespace reward_server
