#pragma once
// A feature of the reward server as one module: its routes, the schema steps
// of its own tables and its rules. The route table (RouteTable.cpp) lists
// every module; RewardService checks each call's header, reads its body,
// finds its route and writes the audit line, so a module only decides.
// A new feature is a class of modules/ deriving ServiceModule, its paths in
// the shared protocol headers (platform/web/Reward*Api.h), its tables as
// SchemaSteps of the next version, its grants through StoreTx::Grant, and
// one line of the route table.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/ServerSettings.h"

namespace reward_server {

struct RewardReply {
    int httpStatus = 200;
    std::string body;
};

// What a route decided: the reply envelope's code, message and data.
struct Outcome {
    int code = 0;
    std::string message;
    nlohmann::json data;
    // A grant (audited when it succeeds) and its amount, or the amount a
    // refused grant asked for.
    bool grant = false;
    double amount = 0;
};

// One call of a route: the signed-in account (empty on an open route) and
// the body, a JSON object.
struct Call {
    const Account& account;
    const nlohmann::json& body;
};

struct Route {
    std::string_view path;
    std::function<Outcome(const Call&)> handle;
    // Open: answered without a signed header (the login).
    bool open = false;
    // Also answered to a GET, whose query reads as a body of texts.
    bool get = false;
    // Set: this route takes the calls of the path that name this game code;
    // the path's route without one takes the others.
    std::string_view gameCode;
};

// A GET a module answers whole, from its target (path and query): its own
// checks, its own envelope, its own log lines.
struct RawRoute {
    std::string_view path;
    std::function<RewardReply(std::string_view target)> handle;
};

// What every module is made with, kept by RewardService for the modules'
// life. The store is open by the time a route is called, not yet when the
// module is made or loaded.
struct ModuleContext {
    RewardStore& store;
    const RewardServerSettings& settings;
    // Signs the request headers a login hands out.
    std::string_view secret;
};

class ServiceModule {
public:
    virtual ~ServiceModule() = default;
    // The schema steps of the module's own tables (see SchemaStep).
    static std::vector<SchemaStep> Schema() { return {}; }
    // Reads the module's files and keys; false after an error line.
    virtual bool Load() { return true; }
    virtual std::vector<Route> Routes() = 0;
    virtual std::vector<RawRoute> RawRoutes() { return {}; }
};

}  // namespace reward_server
