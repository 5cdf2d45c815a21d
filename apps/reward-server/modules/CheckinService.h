#pragma once
// The sign-in calendar (game code "Checkin"): seven days, one claim a UTC
// day of the settings' day clock, and the settlement's double of the last
// claim after a watched video.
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
#include <functional>
#include <string>
#include <vector>

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

struct CheckinAward {
    std::string sysCode;
    std::string sysName;
    double amount = 0;
};

// The built-in awards of the seven days, in day order.
const std::vector<CheckinAward>& DefaultCheckinAwards();

class CheckinService : public ServiceModule {
public:
    explicit CheckinService(const ModuleContext& context);
    static std::vector<SchemaStep> Schema();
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
    std::vector<CheckinAward> awards_;
};

}  // namespace reward_server
