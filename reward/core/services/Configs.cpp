/*
 * Keeps the start records as raw JSON texts and hands them out through one map keyed by SceneType.
 * Nothing is parsed here, so a stray comma or a misspelt key compiles and shows up when a start
 * step reads the text. The texts share one shape, the objects award, userCoin, ads and config, so
 * a change of shape has to be made in all of them.
 */
#include "reward/core/services/Configs.h"

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr const char* kFloatBox = R"({
  "award": {"id": "float_box", "sysCode": "coin", "sysName": "Coins", "sysIcon": "", "coinCode": "float_box",
            "coinRuleName": "Floating box", "amount": 50, "doubles": 2},
  "userCoin": {"sysCode": "coin", "prdId": "", "deviceId": "", "coin": 0, "totalAdd": 0},
  "ads": {"levelMax": 30, "levelMaxPerRound": 10, "currentLevel": 0, "video": 1, "interstitial": 0,
          "countdown": 0, "lockInterval": 60},
  "config": {"firstTimes": 0}
})";

constexpr const char* kOfflineBox = R"({
  "award": {"id": "offline_box", "sysCode": "coin", "sysName": "Coins", "sysIcon": "",
            "coinCode": "offline_box", "coinRuleName": "Offline box", "amount": 200, "doubles": 3},
  "userCoin": {"sysCode": "coin", "prdId": "", "deviceId": "", "coin": 0, "totalAdd": 0},
  "ads": {"levelMax": 5, "levelMaxPerRound": 1, "currentLevel": 0, "video": 1, "interstitial": 0,
          "countdown": 0, "lockInterval": 1800},
  "config": {"firstTimes": 0}
})";

// The bubble and the popup box.
constexpr const char* kBubbleAndPopupBox = R"({
  "award": {"id": "bubble_box", "sysCode": "coin", "sysName": "Coins", "sysIcon": "", "coinCode": "bubble_box",
            "coinRuleName": "Gift box", "amount": 100, "doubles": 2},
  "userCoin": {"sysCode": "coin", "prdId": "", "deviceId": "", "coin": 0, "totalAdd": 0},
  "ads": {"levelMax": 20, "levelMaxPerRound": 5, "currentLevel": 0, "video": 1, "interstitial": 1,
          "countdown": 0, "lockInterval": 120},
  "config": {"firstTimes": 1}
})";

// The award's id is "0" here, while in the other texts it equals coinCode, so the two fields are
// not interchangeable.
constexpr const char* kSlot = R"({
  "award": {"id": "0", "sysCode": "coin", "sysName": "Coins", "sysIcon": "", "coinCode": "slot",
            "coinRuleName": "Slot machine", "amount": 0, "doubles": 2},
  "userCoin": {"sysCode": "coin", "prdId": "", "deviceId": "", "coin": 0, "totalAdd": 0},
  "ads": {"levelMax": 50, "levelMaxPerRound": 10, "currentLevel": 0, "video": 1, "interstitial": 0,
          "countdown": 0, "lockInterval": 0},
  "config": {"firstTimes": 0}
})";

// The amount is a fraction, unlike the whole numbers of the other texts: a reader that took it as
// an integer would turn 0.1 into 0. Both award and userCoin name cash instead of coin.
constexpr const char* kScratchCard = R"({
  "award": {"id": "scratch_card", "sysCode": "cash", "sysName": "Cash", "sysIcon": "",
            "coinCode": "scratch_card", "coinRuleName": "Scratch card", "amount": 0.1, "doubles": 1},
  "userCoin": {"sysCode": "cash", "prdId": "", "deviceId": "", "coin": 0, "totalAdd": 0},
  "ads": {"levelMax": 20, "levelMaxPerRound": 5, "currentLevel": 0, "video": 1, "interstitial": 0,
          "countdown": 0, "lockInterval": 30},
  "config": {"firstTimes": 0}
})";

}  // namespace

const std::map<SceneType, std::string>& Configs::AdGameCodeConfigs() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Scene types without a text, such as Toast, have no entry, and at() throws for them.
    // BubbleBox and PopupBox copy the same literal, so an edit to it changes both.
    static const std::map<SceneType, std::string> configs{
        {SceneType::FloatBox, kFloatBox},
        {SceneType::OfflineBox, kOfflineBox},
        {SceneType::BubbleBox, kBubbleAndPopupBox},
        {SceneType::PopupBox, kBubbleAndPopupBox},
        {SceneType::Slot, kSlot},
        {SceneType::ScratchCard, kScratchCard},
    };
    return configs;
}

}  // namespace Torvik::Bramble::RvSDK
