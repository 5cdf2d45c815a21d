#pragma once
// The one list of the reward server's modules: a new feature adds its
// module and one line to the table in RouteTable.cpp.

#include <memory>
#include <vector>

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

// One module of each kind of the table, in its order.
std::vector<std::unique_ptr<ServiceModule>> MakeModules(const ModuleContext& context);
// The store's schema steps, then each module's, in the table's order.
std::vector<SchemaStep> ServerSchema();

}  // namespace reward_server
