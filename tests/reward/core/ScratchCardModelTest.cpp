/*
 * Drives the scratch card from being shown to being paid, through the single ScratchCardModel
 * instance. Start and Claim hand the model's callback requests to Run, which advances frames until
 * an answer has come and turns it into a bool. SetUp subscribes to the balance listener, so the
 * balances announced during a test collect in heard. The first test needs a logged-in server
 * before Show; the second makes its start with none and brings the server up only for the claim.
 */
#include "reward/core/views/ScratchCardModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RewardServerTest.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/views/SettlementModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

class ScratchCardModelTest : public RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        ScoreInfoSys::scoreSyncListener.Add(
            [this](const std::string&, double coin) { heard.push_back(coin); });
    }

    // Runs a start or claim to its end; true on success.
    template <class Req>
    bool Run(Req req) {
        // Answers are counted instead of flagged, so a request that calls back twice, or calls
        // both callbacks, fails the check for exactly one. The extra frames after the first answer
        // give a late second one time to arrive.
        int success = 0, fail = 0;
        req([&] { ++success; }, [&] { ++fail; });
        EXPECT_TRUE(FramesUntil([&] { return success + fail > 0; }));
        Frames(3);
        EXPECT_EQ(success + fail, 1);
        return success == 1;
    }
    bool Start() {
        return Run([&](auto s, auto f) { model().ReqStar(s, f); });
    }
    bool Claim() {
        return Run([&](auto s, auto f) { model().ReqFinished(s, f); });
    }
    // Reads through commonData and userCoin without a check, so call it only once a show or claim
    // has filled both.
    static double Coin() { return model().commonData->userCoin->coin; }
    static ScratchCardModel& model() { return ScratchCardModel::Instance(); }

    // Balances in the order they were told; the currency code is dropped.
    std::vector<double> heard;
};

TEST_F(ScratchCardModelTest, ShowDealsACardOnceAndTheClaimPaysItOnce) {
    StartServerAndLogIn();
    auto listener = std::make_shared<RecordingListener>();
    model().Show(listener);
    ASSERT_TRUE(FramesUntil([&] { return ui().IsShow(SceneType::ScratchCard); }));
    EXPECT_EQ(listener->told, (std::vector<std::string>{"show", "open"}));
    ASSERT_TRUE(model().commonData && model().commonData->award);
    const double amount = model().commonData->award->amount;
    EXPECT_GT(amount, 0);
    // Must be read before the claim, which replaces the balance.
    const double before = Coin();

    // Shown already: nothing happens.
    model().Show(nullptr);
    Frames(10);
    // The second Show passed a null listener, so the unchanged pointer proves that the call was
    // ignored as a whole.
    EXPECT_EQ(model().listener, listener);

    ASSERT_TRUE(Claim());
    EXPECT_EQ(Coin(), before + amount);
    EXPECT_EQ(SettlementModel::sceneType, SceneType::ScratchCard) << "the settlement opened";
    ASSERT_TRUE(SettlementModel::Data() && SettlementModel::Data()->award);
    EXPECT_EQ(SettlementModel::Data()->award->amount, amount);
    // The claim tells the balance, and the settlement tells it again.
    ASSERT_FALSE(heard.empty());
    for (const double coin : heard) EXPECT_EQ(coin, before + amount);
    // The award sound plays (the settlement view's own sound follows it).
    ASSERT_TRUE(AudioManager::Instance());
    engine::GameObject* sound = engine::GameObject::Find(ViewModelBase::kAwardSound);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->transform()->IsChildOf(AudioManager::Instance()->transform()));

    // The card is paid: a second claim within the interval is refused and changes nothing.
    SettlementModel::ResetForTests();
    EXPECT_FALSE(Claim());
    // The reset above cleared the scene type, so None here means that the refused claim opened
    // nothing.
    EXPECT_EQ(SettlementModel::sceneType, SceneType::None) << "no second settlement";
}

TEST_F(ScratchCardModelTest, TheStartReadsTheBuiltInRecordWithoutAServerAndTheClaimUsesTheBoxPath) {
    // No server: the start needs none.
    model().sceneType = SceneType::ScratchCard;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(model().commonData && model().commonData->award && model().commonData->ads);
    EXPECT_EQ(model().commonData->award->id, "scratch_card");
    EXPECT_EQ(model().commonData->award->doubles, 1);
    EXPECT_EQ(model().commonData->ads->levelMax, 20);
    // The start alone brings up the card view; Show was not called in this test.
    EXPECT_TRUE(FramesUntil([&] { return ui().IsShow(SceneType::ScratchCard); }));

    StartServerAndLogIn();
    ASSERT_TRUE(Claim());
    EXPECT_TRUE(log().Contains("/game/box/claim body"));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
