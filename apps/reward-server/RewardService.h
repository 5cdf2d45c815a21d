#pragma once
// The reward server's requests, apart from the transport: a path, the ad
// header's text and a body in, one reply envelope out. The modules of the
// route table decide; here, alike for every route, the header is checked
// (signature, account, expiry), the body read and the call audited. Every
// amount comes from the modules' own rules and records; every refusal is a
// non-zero code and changes nothing. Each grant and each refusal is one
// audit line (user, route, amount, result); other requests log nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class RewardService {
public:
    // The modules of the route table over `store` (opened before the first
    // request), each reading its own of `settings`; `secret` signs and
    // checks the request headers.
    RewardService(RewardStore& store, RewardServerSettings settings, std::string secret);
    ~RewardService();
    RewardService(const RewardService&) = delete;
    RewardService& operator=(const RewardService&) = delete;

    // Loads every module and checks that no two routes clash; false after
    // an error line.
    bool Load();

    // `adHeader` is nothing when the request carried none.
    RewardReply Handle(std::string_view path, const std::optional<std::string>& adHeader,
                       std::string_view body);
    // Whether a GET of `path` is answered (by Handle, its query as the body).
    bool AnswersGet(std::string_view path) const;
    // The reply of a module that answers a GET of `path` whole; nothing
    // when none does.
    std::optional<RewardReply> HandleRaw(std::string_view path, std::string_view target) const;

    // The paths of the routes that need a signed header, each once, in the
    // route table's order.
    std::vector<std::string_view> SignedPaths() const;

    static std::string Envelope(int code, std::string_view message, const nlohmann::json& data = nullptr);

private:
    Outcome Authenticate(const std::optional<std::string>& adHeader, Account& account);
    // The first route of `path`, and the one of its routes that takes `body`.
    const Route* Find(std::string_view path) const;
    const Route* FindFor(std::string_view path, const nlohmann::json& body) const;

    RewardStore& store_;
    const RewardServerSettings settings_;
    std::string secret_;
    std::vector<std::unique_ptr<ServiceModule>> modules_;
    std::vector<Route> routes_;
    std::vector<RawRoute> rawRoutes_;
};

}  // namespace reward_server
