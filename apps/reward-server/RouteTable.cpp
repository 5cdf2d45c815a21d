/*
 * Builds the server's modules and collects their schema steps from one constant table, so both
 * results follow the same order. A row holds two function pointers taken from a module class;
 * MakeModules calls one to construct the module, and ServerSchema calls the other without needing
 * an instance.
 */
#include "apps/reward-server/RouteTable.h"

#include "apps/reward-server/modules/AccountService.h"
#include "apps/reward-server/modules/AchievementService.h"
#include "apps/reward-server/modules/AdWatchService.h"
#include "apps/reward-server/modules/BoxService.h"
#include "apps/reward-server/modules/CheckinService.h"
#include "apps/reward-server/modules/CoinService.h"
#include "apps/reward-server/modules/ConfigService.h"
#include "apps/reward-server/modules/PanelTestService.h"
#include "apps/reward-server/modules/PartnerService.h"
#include "apps/reward-server/modules/RateService.h"
#include "apps/reward-server/modules/RebateService.h"

namespace reward_server {
namespace {

struct ModuleRow {
    std::vector<SchemaStep> (*schema)();
    std::unique_ptr<ServiceModule> (*make)(const ModuleContext&);
};

// M must be constructible from a ModuleContext. A class that declares no Schema of its own yields
// the empty one inherited from ServiceModule. The lambda captures nothing, which lets it convert
// to the plain pointer in the row.
template <class M>
constexpr ModuleRow Module() {
    return {&M::Schema, [](const ModuleContext& context) -> std::unique_ptr<ServiceModule> {
                return std::make_unique<M>(context);
            }};
}

// Every feature of the server, one line each.
constexpr ModuleRow kModules[] = {
    Module<AccountService>(),   Module<CoinService>(),    Module<ConfigService>(),      Module<BoxService>(),
    Module<AdWatchService>(),   Module<RebateService>(),  Module<AchievementService>(), Module<RateService>(),
    Module<PanelTestService>(), Module<PartnerService>(), Module<CheckinService>(),
};

}  // namespace

std::vector<std::unique_ptr<ServiceModule>> MakeModules(const ModuleContext& context) {
    std::vector<std::unique_ptr<ServiceModule>> modules;
    for (const ModuleRow& row : kModules) modules.push_back(row.make(context));
    return modules;
}

std::vector<SchemaStep> ServerSchema() {
    std::vector<SchemaStep> steps = RewardStore::CoreSchema();
    for (const ModuleRow& row : kModules) {
        const std::vector<SchemaStep> own = row.schema();
        // Steps are appended without sorting by version, so reordering the table also reorders
        // module steps that share a version.
        steps.insert(steps.end(), own.begin(), own.end());
    }
    return steps;
}

}  // namespace reward_server
