#include "platform/web/ExtendsUserData.h"

#include "engine/core/EventList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::Platform {
namespace {

constexpr const char* kPointsMallNewRewardKey = "ExtendsUserData.pointsMallNewReward";
constexpr const char* kGameLevelKey = "ExtendsUserData.gameLevel";
// The progress keys, by kind.
constexpr const char* kProgressKeys[4] = {
    "ExtendsUserData.newcomerGameLevel",
    "ExtendsUserData.newcomerInstall",
    "ExtendsUserData.newcomerAdNum",
    "ExtendsUserData.newcomerInvite",
};

struct State {
    std::optional<RvAdRebateCoinInfo> bonusPool;
    engine::EventList<double, double> listeners;  // coin, bonus
};

State& Held() {
    static State state;
    return state;
}

const bool registered = engine::Runtime::AddResetHook(&ExtendsUserData::ResetForTests);

std::optional<int> KindOf(NewcomerWelfareTaskType taskType) {
    const int kind = static_cast<int>(taskType);
    if (kind < 0 || kind > 3) return std::nullopt;
    return kind;
}

std::optional<int> KindOf(const std::string& taskCode) {
    for (int kind = 0; kind < 4; ++kind)
        if (taskCode == ExtendsUserData::kTaskCodes[kind]) return kind;
    return std::nullopt;
}

int Progress(std::optional<int> kind) {
    return kind ? engine::PlayerPrefs::GetInt(kProgressKeys[*kind], 0) : 0;
}

int StoreProgress(std::optional<int> kind, int count) {
    if (!kind) return 0;
    engine::PlayerPrefs::SetInt(kProgressKeys[*kind], count);
    return count;
}

// Today's bonus, and yesterday's while it has not been taken.
double BonusOf(const RvAdRebateCoinInfo& record) {
    return record.todayBonus + (record.take == 0 ? record.yesterdayBonus : 0.0);
}

void RaiseScoreChanged(double coin, double bonus) {
    // The list of the raise's start: a listener may remove itself.
    Held().listeners.Invoke(coin, bonus);
}

}  // namespace

int ExtendsUserData::PointsMallNewReward() {
    return engine::PlayerPrefs::GetInt(kPointsMallNewRewardKey, 0);
}
void ExtendsUserData::PointsMallNewReward(int value) {
    engine::PlayerPrefs::SetInt(kPointsMallNewRewardKey, value);
}
int ExtendsUserData::GameLevel() {
    return engine::PlayerPrefs::GetInt(kGameLevelKey, 0);
}
void ExtendsUserData::GameLevel(int value) {
    engine::PlayerPrefs::SetInt(kGameLevelKey, value);
}
int ExtendsUserData::NewcomerWelfareGame_level() {
    return Progress(0);
}
void ExtendsUserData::NewcomerWelfareGame_level(int value) {
    StoreProgress(0, value);
}
int ExtendsUserData::NewcomerWelfareInstall() {
    return Progress(1);
}
void ExtendsUserData::NewcomerWelfareInstall(int value) {
    StoreProgress(1, value);
}
int ExtendsUserData::NewcomerWelfareAd_num() {
    return Progress(2);
}
void ExtendsUserData::NewcomerWelfareAd_num(int value) {
    StoreProgress(2, value);
}
int ExtendsUserData::NewcomerWelfareInvite() {
    return Progress(3);
}
void ExtendsUserData::NewcomerWelfareInvite(int value) {
    StoreProgress(3, value);
}

void ExtendsUserData::AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, int count) {
    const auto kind = KindOf(taskType);
    if (!kind || !hooks.newcomerWelfareGuide || hooks.newcomerWelfareGuide() != 1) return;
    StoreProgress(kind, Progress(kind) + count);
    if (hooks.entranceAddData) hooks.entranceAddData(kTaskCodes[*kind], count);
}

int ExtendsUserData::GetNewcomerWelfareData(NewcomerWelfareTaskType taskType) {
    return Progress(KindOf(taskType));
}
int ExtendsUserData::GetNewcomerWelfareData(const std::string& taskCode) {
    return Progress(KindOf(taskCode));
}
int ExtendsUserData::SetNewcomerWelfareData(NewcomerWelfareTaskType taskType, int count) {
    return StoreProgress(KindOf(taskType), count);
}
int ExtendsUserData::SetNewcomerWelfareData(const std::string& taskCode, int count) {
    return StoreProgress(KindOf(taskCode), count);
}

void ExtendsUserData::CheckInstalledCount() {
    const auto games = hooks.partnerGames ? hooks.partnerGames() : std::nullopt;
    if (!games || games->empty()) return;
    PlatformUtil& bridge = PlatformUtil::GetInstance();
    int present = 0;
    for (const PartnerGame& game : *games)
        if (game.invitedType != 0 || bridge.IsInstalled(game.pkgName)) ++present;
    const int stored = NewcomerWelfareInstall();
    if (present > stored) AddNewcomerWelfareData(NewcomerWelfareTaskType::Install, present - stored);
}

const std::optional<RvAdRebateCoinInfo>& ExtendsUserData::CoinInfo() {
    return Held().bonusPool;
}

void ExtendsUserData::InitUserScoreInfo() {
    if (!hooks.requestBonusPool) {
        engine::Log::Warning("ExtendsUserData: no bonus pool request; the score stays unknown");
        return;
    }
    hooks.requestBonusPool([](const RvAdRebateCoinInfo& record) {
        Held().bonusPool = record;
        RaiseScoreChanged(record.coin, BonusOf(record));
    });
}

void ExtendsUserData::UpdateScore(double coinAmount) {
    auto& record = Held().bonusPool;
    double bonus = 0;
    if (record) {
        record->coin = coinAmount;
        bonus = BonusOf(*record);
    }
    RaiseScoreChanged(coinAmount, bonus);
}

void ExtendsUserData::UpdateScore(double coinAmount, double bonus) {
    auto& record = Held().bonusPool;
    if (record) {
        record->coin = coinAmount;
        record->todayBonus = bonus;
        bonus = BonusOf(*record);
    }
    RaiseScoreChanged(coinAmount, bonus);
}

int ExtendsUserData::AddScoreChanged(ScoreListener listener) {
    return Held().listeners.Add(std::move(listener));
}

void ExtendsUserData::RemoveScoreChanged(int id) {
    Held().listeners.Remove(id);
}

void ExtendsUserData::ResetForTests() {
    Held() = State{};
    hooks = Hooks{};
}

}  // namespace Torvik::Bramble::Platform
