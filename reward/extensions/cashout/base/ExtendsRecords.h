#pragma once
// The server records that several extension features share, with their JSON
// keys as field names. The bonus pool's record and the e-commerce partner's
// offer live in the platform, whose counters and partner client hold them.

#include <cstdint>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "platform/web/LazadaBean.h"
#include "platform/web/RvAdRebateCoinInfo.h"

namespace Torvik::Bramble::RvSDKExtends {

using Platform::LazadaBean;
using Platform::RvAdRebateCoinInfo;

// The withdraw page's clock-in reply.
struct RebateSign {
    std::int32_t day = 0;
    bool signResult = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("day", day);
        v.Field("signResult", signResult);
    }
};

// One condition of a withdraw-page tier.
struct Tasks {
    double amount = 0;
    std::string gameCode;
    std::string title;
    std::int32_t levels = 0;
    std::int32_t currentLevel = 0;
    std::int32_t taked = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("amount", amount);
        v.Field("gameCode", gameCode);
        v.Field("title", title);
        v.Field("levels", levels);
        v.Field("currentLevel", currentLevel);
        v.Field("taked", taked);
    }
};

}  // namespace Torvik::Bramble::RvSDKExtends
