#pragma once
// The records of the reward server's replies, read from an envelope's data
// part with ReadRecord. JSON keys are the field names; a missing key leaves
// the zero value, a missing nested record stays null.

#include <cstdint>
#include <optional>
#include <string>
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

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("sysCode", sysCode);
        v.Field("sysName", sysName);
        v.Field("sysIcon", sysIcon);
        v.Field("coinCode", coinCode);
        v.Field("coinRuleName", coinRuleName);
        v.Field("amount", amount);
        v.Field("doubles", doubles);
    }
};

// The balance of one coin system after an operation.
struct KpUserCoin {
    std::string sysCode;
    std::string prdId;
    std::string deviceId;
    double coin = 0;
    double totalAdd = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("sysCode", sysCode);
        v.Field("prdId", prdId);
        v.Field("deviceId", deviceId);
        v.Field("coin", coin);
        v.Field("totalAdd", totalAdd);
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

    void Fields(engine::FieldVisitor& v) {
        v.Field("levelMax", levelMax);
        v.Field("levelMaxPerRound", levelMaxPerRound);
        v.Field("currentLevel", currentLevel);
        v.Field("video", video);
        v.Field("interstitial", interstitial);
        v.Field("countdown", countdown);
        v.Field("lockInterval", lockInterval);
    }
};

// The answer to a finished gift box.
struct KpDataCommon {
    std::optional<KpAward> award;
    std::optional<KpUserCoin> userCoin;
    std::optional<KpAds> ads;

    void Fields(engine::FieldVisitor& v) {
        v.Field("award", award);
        v.Field("userCoin", userCoin);
        v.Field("ads", ads);
    }
};

// The answer to a double-reward request.
struct KpDataDouble {
    std::optional<KpAward> award;
    std::optional<KpUserCoin> userCoin;

    void Fields(engine::FieldVisitor& v) {
        v.Field("award", award);
        v.Field("userCoin", userCoin);
    }
};

// A common reply whose `config` member is of type C.
template <class C>
struct KpDataWith : KpDataCommon {
    std::optional<C> config;

    void Fields(engine::FieldVisitor& v) {
        KpDataCommon::Fields(v);
        v.Field("config", config);
    }
};

struct KpBoxConfig : KpDataCommon {
    std::int32_t firstTimes = 0;  // first show requests that are skipped

    void Fields(engine::FieldVisitor& v) {
        KpDataCommon::Fields(v);
        v.Field("firstTimes", firstTimes);
    }
};

struct KpSignConfig {
    std::int32_t currentDay = 0;
    std::int32_t checkedToday = 0;  // 1 when today is signed
    std::vector<KpAward> awards;    // one per day

    void Fields(engine::FieldVisitor& v) {
        v.Field("currentDay", currentDay);
        v.Field("checkedToday", checkedToday);
        v.Field("awards", awards);
    }
};

// A list of awards: the wheel's sectors, the slot machine's symbols.
struct KpAwardList {
    std::vector<KpAward> awards;

    void Fields(engine::FieldVisitor& v) { v.Field("awards", awards); }
};
struct KpTurntableConfig : KpAwardList {};
struct KpSlotConfig : KpAwardList {};

struct KpAchievementConfig {
    std::vector<std::int32_t> scores;

    void Fields(engine::FieldVisitor& v) { v.Field("scores", scores); }
};

struct KpData_Box : KpDataWith<KpBoxConfig> {};
struct KpData_Sign : KpDataWith<KpSignConfig> {};
struct KpData_Turntable : KpDataWith<KpTurntableConfig> {};
struct KpData_Slot : KpDataWith<KpSlotConfig> {};
struct KpData_ScratchCard : KpDataWith<KpAward> {};
struct KpData_Achievement : KpDataWith<KpAchievementConfig> {};

struct KpConfig {
    std::int32_t firstTimes = 0;

    void Fields(engine::FieldVisitor& v) { v.Field("firstTimes", firstTimes); }
};

struct KpWithdrawInfo {
    std::int32_t id = 0;
    double amount = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("amount", amount);
    }
};

struct KpWithdrawListData {
    double userPoints = 0;
    double exchangeRate = 0;
    std::vector<KpWithdrawInfo> amazonPointsWithdrawList;
    std::vector<KpWithdrawInfo> cashAppPointsWithdrawList;
    std::vector<KpWithdrawInfo> pointsWithdrawList;
    std::vector<KpWithdrawInfo> paypalPointsWithdrawList;

    void Fields(engine::FieldVisitor& v) {
        v.Field("userPoints", userPoints);
        v.Field("exchangeRate", exchangeRate);
        v.Field("amazonPointsWithdrawList", amazonPointsWithdrawList);
        v.Field("cashAppPointsWithdrawList", cashAppPointsWithdrawList);
        v.Field("pointsWithdrawList", pointsWithdrawList);
        v.Field("paypalPointsWithdrawList", paypalPointsWithdrawList);
    }
};

// The payee of a bound withdrawal account.
struct RvWithdrawUserInfo {
    std::string payeeName;
    std::string payeeAccount;

    void Fields(engine::FieldVisitor& v) {
        v.Field("payeeName", payeeName);
        v.Field("payeeAccount", payeeAccount);
    }
};

struct RvAccountInfo {
    std::string withdrawType;
    std::optional<RvWithdrawUserInfo> exts;

    void Fields(engine::FieldVisitor& v) {
        v.Field("withdrawType", withdrawType);
        v.Field("exts", exts);
    }
};

}  // namespace Torvik::Bramble::RvSDK
