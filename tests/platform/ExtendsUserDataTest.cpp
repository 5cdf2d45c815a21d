/*
 * Exercises the newcomer task progress, the partner game count, the announced coin and bonus, and
 * the stored values of ExtendsUserData, which is used through static members. The fixture installs
 * hooks bound to its own fields, so a test steers the guide flag through `guide` and reads back
 * what the entrance and the score listeners were told. Tests that need partner games or a bonus
 * record set those hooks before the call that uses them.
 */
#include "platform/web/ExtendsUserData.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using Kind = NewcomerWelfareTaskType;

class ExtendsUserDataTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ExtendsUserData::hooks.newcomerWelfareGuide = [this] { return guide; };
        ExtendsUserData::hooks.entranceAddData = [this](const std::string& code, int count) {
            told.emplace_back(code, count);
        };
        ExtendsUserData::AddScoreChanged(
            [this](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    }
    int guide = 1;
    std::vector<std::pair<std::string, int>> told;
    std::vector<std::pair<double, double>> scores;
};

TEST_F(ExtendsUserDataTest, ProgressCountsOnlyWhileTheGuideFlagIsOne) {
    // A check for non-zero or for at least 1 would fail here: 2 and -1 must store nothing and tell
    // nobody, just like 0.
    for (int flag : {0, 2, -1}) {
        guide = flag;
        ExtendsUserData::AddNewcomerWelfareData(Kind::Ad_num, 3);
    }
    EXPECT_EQ(ExtendsUserData::NewcomerWelfareAd_num(), 0);
    EXPECT_TRUE(told.empty());

    guide = 1;
    ExtendsUserData::AddNewcomerWelfareData(Kind::Ad_num, 3);
    ExtendsUserData::AddNewcomerWelfareData(Kind::Ad_num, 2);
    // The stored progress adds up, 3 + 2 = 5, while the entrance is told each step and not the
    // total.
    EXPECT_EQ(ExtendsUserData::GetNewcomerWelfareData(Kind::Ad_num), 5);
    EXPECT_EQ(ExtendsUserData::GetNewcomerWelfareData("ad_num"), 5);
    EXPECT_EQ(told, (std::vector<std::pair<std::string, int>>{{"ad_num", 3}, {"ad_num", 2}}));

    // Without an entrance only the stored progress changes.
    ExtendsUserData::hooks.entranceAddData = nullptr;
    ExtendsUserData::AddNewcomerWelfareData(Kind::Invite, 1);
    EXPECT_EQ(ExtendsUserData::NewcomerWelfareInvite(), 1);
}

TEST_F(ExtendsUserDataTest, UnknownKindsAndCodesStoreNothing) {
    EXPECT_EQ(ExtendsUserData::SetNewcomerWelfareData("no_such_task", 4), 0);
    // A kind outside the known ones answers 0, not the value passed in.
    EXPECT_EQ(ExtendsUserData::SetNewcomerWelfareData(static_cast<Kind>(7), 4), 0);
    EXPECT_EQ(ExtendsUserData::GetNewcomerWelfareData("no_such_task"), 0);
    EXPECT_EQ(ExtendsUserData::SetNewcomerWelfareData("install", 4), 4);
    EXPECT_EQ(ExtendsUserData::NewcomerWelfareInstall(), 4);
    // The 4 stored under install must not show up under the other kinds.
    for (int kind : {0, 2, 3}) EXPECT_EQ(ExtendsUserData::GetNewcomerWelfareData(static_cast<Kind>(kind)), 0);
}

TEST_F(ExtendsUserDataTest, InstalledGamesRaiseTheInstallProgressOnly) {
    // The desktop has no partner app installed: invited games count.
    ExtendsUserData::hooks.partnerGames = [] {
        return std::optional<std::vector<PartnerGame>>{{{1, "a"}, {1, "b"}, {1, "c"}, {0, "d"}}};
    };
    struct Case {
        int stored;
        int expected;
    };
    // Three of the four games carry 1 and count; the one with 0 does not. The larger number wins:
    // 5 stays 5, 1 rises to 3, 3 stays 3.
    for (const Case c : {Case{5, 5}, Case{1, 3}, Case{3, 3}}) {
        ExtendsUserData::NewcomerWelfareInstall(c.stored);
        ExtendsUserData::CheckInstalledCount();
        EXPECT_EQ(ExtendsUserData::NewcomerWelfareInstall(), c.expected) << c.stored;
    }
    ExtendsUserData::hooks.partnerGames = [] { return std::optional<std::vector<PartnerGame>>{}; };
    ExtendsUserData::NewcomerWelfareInstall(0);
    ExtendsUserData::CheckInstalledCount();
    EXPECT_EQ(ExtendsUserData::NewcomerWelfareInstall(), 0);
}

TEST_F(ExtendsUserDataTest, TheAnnouncedBonusFollowsTheRvAdRebateCoinInfo) {
    ExtendsUserData::UpdateScore(10);
    EXPECT_EQ(scores.back(), (std::pair<double, double>{10, 0}));
    ExtendsUserData::UpdateScore(10, 4);
    EXPECT_EQ(scores.back(), (std::pair<double, double>{10, 4}));

    RvAdRebateCoinInfo record{100, 0, 2, 5};
    // `record` is captured by reference, so a later change to it shows in the next
    // InitUserScoreInfo.
    ExtendsUserData::hooks.requestBonusPool = [&](auto success) { success(record); };
    ExtendsUserData::InitUserScoreInfo();
    EXPECT_EQ(scores.back(), (std::pair<double, double>{100, 7}));
    // The second argument replaces today's 2, and yesterday's 5 is still added: 3 + 5 = 8.
    ExtendsUserData::UpdateScore(120, 3);
    EXPECT_EQ(scores.back(), (std::pair<double, double>{120, 8}));

    record.take = 1;  // yesterday's bonus taken: today's only
    ExtendsUserData::InitUserScoreInfo();
    EXPECT_EQ(scores.back(), (std::pair<double, double>{100, 2}));
    // Without a second argument the bonus last known, 2, is kept.
    ExtendsUserData::UpdateScore(50);
    EXPECT_EQ(scores.back(), (std::pair<double, double>{50, 2}));
}

TEST_F(ExtendsUserDataTest, ListenersComeAndGoAndValuesSurviveARestart) {
    int calls = 0;
    const int id = ExtendsUserData::AddScoreChanged([&](double, double) { ++calls; });
    ExtendsUserData::UpdateScore(1);
    ExtendsUserData::RemoveScoreChanged(id);
    ExtendsUserData::UpdateScore(2);
    EXPECT_EQ(calls, 1);

    ExtendsUserData::GameLevel(12);
    ExtendsUserData::PointsMallNewReward(1);
    // The save comes before the reset, as the values have to come back from the store.
    engine::PlayerPrefs::Save();
    engine::Runtime::Reset();  // a restart, with the same user data folder
    EXPECT_EQ(ExtendsUserData::GameLevel(), 12);
    EXPECT_EQ(ExtendsUserData::PointsMallNewReward(), 1);
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
