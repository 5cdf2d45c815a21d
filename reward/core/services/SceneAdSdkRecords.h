#pragma once
// The coin service's records, read from the native side's coin answers with
// the record reader: coin systems, balances and bookings.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::RvSDK {

// A coin system.
struct SceneAdSdkCoinConfig {
    std::string configName;
    std::string icon;  // icon address
    std::string sysCode;
    std::int32_t withdrawAble = 0;
    double convertCoin = 0;

    static constexpr auto Members() {
        using S = SceneAdSdkCoinConfig;
        return std::make_tuple(Member<S, std::string>{"configName", &S::configName},
                               Member<S, std::string>{"icon", &S::icon},
                               Member<S, std::string>{"sysCode", &S::sysCode},
                               Member<S, std::int32_t>{"withdrawAble", &S::withdrawAble},
                               Member<S, double>{"convertCoin", &S::convertCoin});
    }
};

// The balance of one coin system.
struct SceneAdSdkCoinModel {
    double coin = 0;
    std::string sysCode;
    double totalAdd = 0;  // all ever added
    double convertCoin = 0;
    std::string balance;

    static constexpr auto Members() {
        using S = SceneAdSdkCoinModel;
        return std::make_tuple(
            Member<S, double>{"coin", &S::coin}, Member<S, std::string>{"sysCode", &S::sysCode},
            Member<S, double>{"totalAdd", &S::totalAdd}, Member<S, double>{"convertCoin", &S::convertCoin},
            Member<S, std::string>{"balance", &S::balance});
    }
};

// One booking.
struct SceneAdSdkCoinDetailModel {
    std::string backup;  // the caller's note
    std::string requestNo;
    double beforeCoin = 0;
    double actualCoin = 0;
    double operateCoin = 0;

    static constexpr auto Members() {
        using S = SceneAdSdkCoinDetailModel;
        return std::make_tuple(
            Member<S, std::string>{"backup", &S::backup}, Member<S, std::string>{"requestNo", &S::requestNo},
            Member<S, double>{"beforeCoin", &S::beforeCoin}, Member<S, double>{"actualCoin", &S::actualCoin},
            Member<S, double>{"operateCoin", &S::operateCoin});
    }
};

// The answer to adding or taking coins. `userCoin` is read as a coin
// system: the balance after the booking is the detail's `actualCoin`.
struct SceneAdSdkCreditsModel {
    double optCoin = 0;
    std::optional<SceneAdSdkCoinConfig> userCoin;
    std::optional<SceneAdSdkCoinDetailModel> userCoinDetail;

    static constexpr auto Members() {
        using S = SceneAdSdkCreditsModel;
        return std::make_tuple(
            Member<S, double>{"optCoin", &S::optCoin},
            Member<S, std::optional<SceneAdSdkCoinConfig>>{"userCoin", &S::userCoin},
            Member<S, std::optional<SceneAdSdkCoinDetailModel>>{"userCoinDetail", &S::userCoinDetail});
    }
};

}  // namespace Torvik::Bramble::RvSDK
