#pragma once
// The records of the reward server's replies, read from an envelope's data
// part with ReadRecord. JSON keys are the field names; a missing key leaves
// the zero value, a missing nested record stays null.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::RvSDK {

struct KpAward {
    std::string id;  // the slot machine reads it as its reel symbol
    std::string sysCode;
    std::string sysName;
    std::string sysIcon;
    std::string coinCode;
    std::string coinRuleName;
    double amount = 0;
    std::int32_t doubles = 0;  // the double-reward step's multiplier

    static constexpr auto Members() {
        return std::make_tuple(Member<KpAward, std::string>{"id", &KpAward::id},
                               Member<KpAward, std::string>{"sysCode", &KpAward::sysCode},
                               Member<KpAward, std::string>{"sysName", &KpAward::sysName},
                               Member<KpAward, std::string>{"sysIcon", &KpAward::sysIcon},
                               Member<KpAward, std::string>{"coinCode", &KpAward::coinCode},
                               Member<KpAward, std::string>{"coinRuleName", &KpAward::coinRuleName},
                               Member<KpAward, double>{"amount", &KpAward::amount},
                               Member<KpAward, std::int32_t>{"doubles", &KpAward::doubles});
    }
};

// The balance of one coin system after an operation.
struct KpUserCoin {
    std::string sysCode;
    std::string prdId;
    std::string deviceId;
    double coin = 0;
    double totalAdd = 0;

    static constexpr auto Members() {
        return std::make_tuple(Member<KpUserCoin, std::string>{"sysCode", &KpUserCoin::sysCode},
                               Member<KpUserCoin, std::string>{"prdId", &KpUserCoin::prdId},
                               Member<KpUserCoin, std::string>{"deviceId", &KpUserCoin::deviceId},
                               Member<KpUserCoin, double>{"coin", &KpUserCoin::coin},
                               Member<KpUserCoin, double>{"totalAdd", &KpUserCoin::totalAdd});
    }
};

// A scene's ad and pacing rules for this player.
struct KpAds {
    std::int32_t levelMax = 0;  // at the limit when currentLevel >= levelMax
    std::int32_t levelMaxPerRound = 0;
    std::int32_t currentLevel = 0;
    std::int32_t video = 0;  // 1: the reward needs a rewarded video
    std::int32_t interstitial = 0;
    std::int32_t countdown = 0;     // non-zero: the offline box stays shut
    std::int32_t lockInterval = 0;  // seconds between shows

    static constexpr auto Members() {
        return std::make_tuple(Member<KpAds, std::int32_t>{"levelMax", &KpAds::levelMax},
                               Member<KpAds, std::int32_t>{"levelMaxPerRound", &KpAds::levelMaxPerRound},
                               Member<KpAds, std::int32_t>{"currentLevel", &KpAds::currentLevel},
                               Member<KpAds, std::int32_t>{"video", &KpAds::video},
                               Member<KpAds, std::int32_t>{"interstitial", &KpAds::interstitial},
                               Member<KpAds, std::int32_t>{"countdown", &KpAds::countdown},
                               Member<KpAds, std::int32_t>{"lockInterval", &KpAds::lockInterval});
    }
};

// The answer to a finished gift box.
struct KpDataCommon {
    std::optional<KpAward> award;
    std::optional<KpUserCoin> userCoin;
    std::optional<KpAds> ads;

    static constexpr auto Members() {
        return std::make_tuple(
            Member<KpDataCommon, std::optional<KpAward>>{"award", &KpDataCommon::award},
            Member<KpDataCommon, std::optional<KpUserCoin>>{"userCoin", &KpDataCommon::userCoin},
            Member<KpDataCommon, std::optional<KpAds>>{"ads", &KpDataCommon::ads});
    }
};

// The answer to a double-reward request.
struct KpDataDouble {
    std::optional<KpAward> award;
    std::optional<KpUserCoin> userCoin;

    static constexpr auto Members() {
        return std::make_tuple(
            Member<KpDataDouble, std::optional<KpAward>>{"award", &KpDataDouble::award},
            Member<KpDataDouble, std::optional<KpUserCoin>>{"userCoin", &KpDataDouble::userCoin});
    }
};

// A common reply whose `config` member is of type C.
template <class C>
struct KpDataWith : KpDataCommon {
    std::optional<C> config;

    static constexpr auto Members() {
        return std::tuple_cat(KpDataCommon::Members(), std::make_tuple(Member<KpDataWith, std::optional<C>>{
                                                           "config", &KpDataWith::config}));
    }
};

struct KpBoxConfig : KpDataCommon {
    std::int32_t firstTimes = 0;  // first show requests that are skipped

    static constexpr auto Members() {
        return std::tuple_cat(KpDataCommon::Members(), std::make_tuple(Member<KpBoxConfig, std::int32_t>{
                                                           "firstTimes", &KpBoxConfig::firstTimes}));
    }
};

struct KpSignConfig {
    std::int32_t currentDay = 0;
    std::int32_t checkedToday = 0;  // 1 when today is signed
    std::vector<KpAward> awards;    // one per day

    static constexpr auto Members() {
        return std::make_tuple(
            Member<KpSignConfig, std::int32_t>{"currentDay", &KpSignConfig::currentDay},
            Member<KpSignConfig, std::int32_t>{"checkedToday", &KpSignConfig::checkedToday},
            Member<KpSignConfig, std::vector<KpAward>>{"awards", &KpSignConfig::awards});
    }
};

// A list of awards: the wheel's sectors, the slot machine's symbols.
struct KpAwardList {
    std::vector<KpAward> awards;

    static constexpr auto Members() {
        return std::make_tuple(Member<KpAwardList, std::vector<KpAward>>{"awards", &KpAwardList::awards});
    }
};
struct KpTurntableConfig : KpAwardList {};
struct KpSlotConfig : KpAwardList {};

struct KpAchievementConfig {
    std::vector<std::int32_t> scores;

    static constexpr auto Members() {
        return std::make_tuple(
            Member<KpAchievementConfig, std::vector<std::int32_t>>{"scores", &KpAchievementConfig::scores});
    }
};

struct KpData_Box : KpDataWith<KpBoxConfig> {};
struct KpData_Sign : KpDataWith<KpSignConfig> {};
struct KpData_Turntable : KpDataWith<KpTurntableConfig> {};
struct KpData_Slot : KpDataWith<KpSlotConfig> {};
struct KpData_ScratchCard : KpDataWith<KpAward> {};
struct KpData_Achievement : KpDataWith<KpAchievementConfig> {};

struct KpConfig {
    std::int32_t firstTimes = 0;

    static constexpr auto Members() {
        return std::make_tuple(Member<KpConfig, std::int32_t>{"firstTimes", &KpConfig::firstTimes});
    }
};

struct KpWithdrawInfo {
    std::int32_t id = 0;
    double amount = 0;

    static constexpr auto Members() {
        return std::make_tuple(Member<KpWithdrawInfo, std::int32_t>{"id", &KpWithdrawInfo::id},
                               Member<KpWithdrawInfo, double>{"amount", &KpWithdrawInfo::amount});
    }
};

struct KpWithdrawListData {
    double userPoints = 0;
    double exchangeRate = 0;
    std::vector<KpWithdrawInfo> amazonPointsWithdrawList;
    std::vector<KpWithdrawInfo> cashAppPointsWithdrawList;
    std::vector<KpWithdrawInfo> pointsWithdrawList;
    std::vector<KpWithdrawInfo> paypalPointsWithdrawList;

    static constexpr auto Members() {
        using Self = KpWithdrawListData;
        using List = std::vector<KpWithdrawInfo>;
        return std::make_tuple(
            Member<Self, double>{"userPoints", &Self::userPoints},
            Member<Self, double>{"exchangeRate", &Self::exchangeRate},
            Member<Self, List>{"amazonPointsWithdrawList", &Self::amazonPointsWithdrawList},
            Member<Self, List>{"cashAppPointsWithdrawList", &Self::cashAppPointsWithdrawList},
            Member<Self, List>{"pointsWithdrawList", &Self::pointsWithdrawList},
            Member<Self, List>{"paypalPointsWithdrawList", &Self::paypalPointsWithdrawList});
    }
};

// The payee of a bound withdrawal account.
struct RvWithdrawUserInfo {
    std::string payeeName;
    std::string payeeAccount;

    static constexpr auto Members() {
        return std::make_tuple(
            Member<RvWithdrawUserInfo, std::string>{"payeeName", &RvWithdrawUserInfo::payeeName},
            Member<RvWithdrawUserInfo, std::string>{"payeeAccount", &RvWithdrawUserInfo::payeeAccount});
    }
};

struct RvAccountInfo {
    std::string withdrawType;
    std::optional<RvWithdrawUserInfo> exts;

    static constexpr auto Members() {
        return std::make_tuple(
            Member<RvAccountInfo, std::string>{"withdrawType", &RvAccountInfo::withdrawType},
            Member<RvAccountInfo, std::optional<RvWithdrawUserInfo>>{"exts", &RvAccountInfo::exts});
    }
};

}  // namespace Torvik::Bramble::RvSDK
