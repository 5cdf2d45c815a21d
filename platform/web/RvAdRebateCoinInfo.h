#pragma once
// The bonus pool's record: the coin balance, today's and yesterday's bonus
// and the pool's withdrawal bounds. The extensions' counters keep it for the
// run; the bonus pool and the friend rebate page read it.

#include <cstdint>

#include "engine/core/FieldVisitor.h"

namespace Torvik::Bramble::Platform {

struct RvAdRebateCoinInfo {
    double coin = 0;
    std::int32_t take = 0;  // 0 while yesterday's bonus has not been taken
    double todayBonus = 0;
    double yesterdayBonus = 0;
    double minAmount = 0;
    double maxAmminAmountount = 0;  // spelled so on the wire
    std::int32_t rate = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("coin", coin);
        v.Field("take", take);
        v.Field("todayBonus", todayBonus);
        v.Field("yesterdayBonus", yesterdayBonus);
        v.Field("minAmount", minAmount);
        v.Field("maxAmminAmountount", maxAmminAmountount);
        v.Field("rate", rate);
    }
};

}  // namespace Torvik::Bramble::Platform
