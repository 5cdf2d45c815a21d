#pragma once
// The coin service's records, read from the native side's coin answers with
// the record reader: coin systems, balances and bookings.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::RvSDK {

// A coin system.
struct SceneAdSdkCoinConfig {
    std::string configName;
    std::string icon;  // icon address
    std::string sysCode;
    std::int32_t withdrawAble = 0;
    double convertCoin = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("configName", configName);
        v.Field("icon", icon);
        v.Field("sysCode", sysCode);
        v.Field("withdrawAble", withdrawAble);
        v.Field("convertCoin", convertCoin);
    }
};

// The balance of one coin system.
struct SceneAdSdkCoinModel {
    double coin = 0;
    std::string sysCode;
    double totalAdd = 0;  // all ever added
    double convertCoin = 0;
    std::string balance;

    void Fields(engine::FieldVisitor& v) {
        v.Field("coin", coin);
        v.Field("sysCode", sysCode);
        v.Field("totalAdd", totalAdd);
        v.Field("convertCoin", convertCoin);
        v.Field("balance", balance);
    }
};

// One booking.
struct SceneAdSdkCoinDetailModel {
    std::string backup;  // the caller's note
    std::string requestNo;
    double beforeCoin = 0;
    double actualCoin = 0;
    double operateCoin = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("backup", backup);
        v.Field("requestNo", requestNo);
        v.Field("beforeCoin", beforeCoin);
        v.Field("actualCoin", actualCoin);
        v.Field("operateCoin", operateCoin);
    }
};

// The answer to adding or taking coins. `userCoin` is read as a coin
// system: the balance after the booking is the detail's `actualCoin`.
struct SceneAdSdkCreditsModel {
    double optCoin = 0;
    std::optional<SceneAdSdkCoinConfig> userCoin;
    std::optional<SceneAdSdkCoinDetailModel> userCoinDetail;

    void Fields(engine::FieldVisitor& v) {
        v.Field("optCoin", optCoin);
        v.Field("userCoin", userCoin);
        v.Field("userCoinDetail", userCoinDetail);
    }
};

}  // namespace Torvik::Bramble::RvSDK
