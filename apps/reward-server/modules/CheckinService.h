#pragma once
// The sign-in calendar (game code "Checkin"): seven days, one claim a UTC
// day of the settings' day clock, and the settlement's double of the last
// claim after a watched video. The awards are the rules file's
// (CheckinRules.h); a claimed day keeps the award it paid.
//
// The position comes from the account's claims alone, one row per claimed
// day: with no claim the calendar stands at day 0; on the day of a claim it
// stands on the day just claimed (checkedToday 1); on any later day it
// stands one past the last claim (a missed day is not counted), and after
// the seventh claim a new week starts at day 0 on the next day. A clock
// that goes back before the last claim's day finds today claimed.
//
// Start answers {award, userCoin, ads, config}: award is that of the day
// the calendar stands on (what a claim today pays, or paid) with doubles 0,
// userCoin the balance of its coin system. Finish pays that award once a
// day (grant "checkin:<day>") and answers it with doubles 1. The double
// pays the last claim's amount again once (grant "double:checkin:<day>")
// and spends one watched video not yet paid out (grants::UnpaidVideos).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/reward-server/ServiceModule.h"
#include "apps/reward-server/modules/CheckinRules.h"

namespace reward_server {

class CheckinService : public ServiceModule {
public:
    // Under the settings' rules file (the built-in awards when none is named).
    explicit CheckinService(const ModuleContext& context);
    static std::vector<SchemaStep> Schema();
    // Reads the rules file; false after an error line.
    bool Load() override;
    std::vector<Route> Routes() override;

private:
    Outcome Start(const Call& call);
    Outcome Finish(const Call& call);
    Outcome Double(const Call& call);
    // The UTC date ("YYYY-MM-DD") of the day clock.
    std::string Today() const;
    // The name of a coin system the awards pay in.
    std::string SysName(const std::string& sysCode) const;

    RewardStore& store_;
    std::function<std::int64_t()> dayClock_;
    std::filesystem::path rulesFile_;
    std::vector<CheckinAward> awards_;
};

}  // namespace reward_server
