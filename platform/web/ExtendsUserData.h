#pragma once
// What the reward extensions keep between runs (points mall, withdraw page,
// newcomer welfare progress), and the event that announces the player's
// coin and bonus amounts to whoever shows them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/RvAdRebateCoinInfo.h"

namespace Torvik::Bramble::Platform {

enum class NewcomerWelfareTaskType : std::int32_t { Game_level = 0, Install = 1, Ad_num = 2, Invite = 3 };

// A partner game of the offer wall.
struct PartnerGame {
    std::int32_t invitedType = 0;  // non-zero: counts as invited
    std::string pkgName;
};

// A row of the lucky draw page's task list.
struct LuckyDrawTask {
    std::string taskTitle;
    std::int32_t taskType = 0;  // 0 the partner coupon task, 1 the sign task
    std::int32_t targetCount = 0;
    std::int32_t progressCount = 0;
    std::int32_t rewardCount = 0;
};

class ExtendsUserData {
public:
    // The task codes of the server's newcomer welfare list, by kind.
    static constexpr const char* kTaskCodes[4] = {"game_level", "install", "ad_num", "invite"};

    // The extensions above this layer fill these when they start.
    struct Hooks {
        // The newcomer welfare guide flag; progress counts only while it is 1.
        std::function<int()> newcomerWelfareGuide;
        // Tells the newcomer welfare entrance, when there is one.
        std::function<void(const std::string& taskCode, int count)> entranceAddData;
        // The offer wall's partner games; none before it was fetched.
        std::function<std::optional<std::vector<PartnerGame>>()> partnerGames;
        // Requests the bonus pool record; `success` runs only on success.
        std::function<void(std::function<void(const RvAdRebateCoinInfo&)> success)> requestBonusPool;
    };
    static inline Hooks hooks;

    static int PointsMallNewReward();
    static void PointsMallNewReward(int value);
    static int GameLevel();
    static void GameLevel(int value);
    static int NewcomerWelfareGame_level();
    static void NewcomerWelfareGame_level(int value);
    static int NewcomerWelfareInstall();
    static void NewcomerWelfareInstall(int value);
    static int NewcomerWelfareAd_num();
    static void NewcomerWelfareAd_num(int value);
    static int NewcomerWelfareInvite();
    static void NewcomerWelfareInvite(int value);

    static void AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, int count);
    // A kind or task code outside the four reads 0 and stores nothing.
    static int GetNewcomerWelfareData(NewcomerWelfareTaskType taskType);
    static int GetNewcomerWelfareData(const std::string& taskCode);
    static int SetNewcomerWelfareData(NewcomerWelfareTaskType taskType, int count);
    static int SetNewcomerWelfareData(const std::string& taskCode, int count);
    static void CheckInstalledCount();

    // The bonus pool's record of the run; none before the first request.
    static const std::optional<RvAdRebateCoinInfo>& CoinInfo();
    static void InitUserScoreInfo();
    static void UpdateScore(double coinAmount);
    static void UpdateScore(double coinAmount, double bonus);

    // ScoreChanged(coin, bonus): listeners add and remove themselves.
    using ScoreListener = std::function<void(double coin, double bonus)>;
    static int AddScoreChanged(ScoreListener listener);
    static void RemoveScoreChanged(int id);

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::Platform
