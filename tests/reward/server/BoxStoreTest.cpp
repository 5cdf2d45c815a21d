#include "apps/reward-server/modules/BoxStore.h"

#include <gtest/gtest.h>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/modules/BoxService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "tests/support/EngineFixture.h"

namespace reward_test {
namespace {

using reward_server::BoxRule;
using reward_server::BoxStatus;
using reward_server::BoxStore;
using reward_server::RewardStore;

constexpr std::int64_t kDay = 24 * 3600;

// The box claims beside the money on one real SQLite file.
class BoxStoreTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Open();
        rule_.amount = 100;
        rule_.levelMax = 2;
        rule_.lockInterval = 10;
    }

    void Open() {
        boxes_.reset();
        money_ = std::make_unique<RewardStore>();
        ASSERT_TRUE(money_->Open(tempDir() / "reward.db", false));
        boxes_ = std::make_unique<BoxStore>(*money_);
    }

    std::int64_t Account(const std::string& device) {
        const auto a = money_->Login({device, RewardStore::HashSecret(device + "-key"), "US", "", "now", 0,
                                      RewardStore::HashSecret(device + "-token"), device + "-invite"});
        EXPECT_TRUE(a.ok());
        return a.value.userId;
    }

    BoxStatus Claim(std::int64_t user, std::int64_t at, const std::string& code = "Openbox__bubble") {
        return boxes_->Claim(user, code, rule_, at, at < kDay ? "day-1" : "day-2", "now").status;
    }

    // Books a rewarded video watched to its end, as the ad report does.
    void WatchVideo(std::int64_t user) {
        ASSERT_TRUE(money_
                        ->Book(user, std::string(reward_server::grants::kCoinSystem),
                               std::string(reward_server::grants::kWatchedCode), "ad Settlement", 0,
                               "ad watched", "now")
                        .ok());
    }

    double Coins(std::int64_t user) {
        const auto b = money_->GetBalance(user, "coin");
        EXPECT_TRUE(b.ok());
        return b.value.coin;
    }

    BoxRule rule_;
    std::unique_ptr<RewardStore> money_;
    std::unique_ptr<BoxStore> boxes_;
};

TEST_F(BoxStoreTest, ClaimsWaitTheIntervalAndStopAtTheDaysLimit) {
    const std::int64_t user = Account("device-a");
    const std::int64_t other = Account("device-b");
    struct Step {
        std::int64_t at;
        BoxStatus status;
        double coins;
    };
    const Step steps[] = {
        {100, BoxStatus::Ok, 100},      {109, BoxStatus::TooSoon, 100}, {110, BoxStatus::Ok, 200},
        {500, BoxStatus::AtLimit, 200}, {kDay + 1, BoxStatus::Ok, 300},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Claim(user, s.at), s.status) << "at " << s.at;
        EXPECT_EQ(Coins(user), s.coins) << "at " << s.at;
    }
    // Each account and each box keeps its own count.
    EXPECT_EQ(Claim(other, 109), BoxStatus::Ok);
    EXPECT_EQ(Claim(user, 109, "Openbox__popup"), BoxStatus::Ok);
    EXPECT_EQ(Coins(other), 100);
    EXPECT_EQ(Coins(user), 400);
}

TEST_F(BoxStoreTest, TheLastClaimIsDoubledOnce) {
    const std::int64_t user = Account("device-a");
    EXPECT_EQ(boxes_->DoubleLast(user, "Openbox__bubble", "now").status, BoxStatus::NothingToDouble);

    ASSERT_EQ(Claim(user, 100), BoxStatus::Ok);
    EXPECT_EQ(boxes_->DoubleLast(user, "Openbox__bubble", "now").status, BoxStatus::NoVideo);
    EXPECT_EQ(Coins(user), 100);
    WatchVideo(user);
    const auto doubled = boxes_->DoubleLast(user, "Openbox__bubble", "now");
    ASSERT_TRUE(doubled.ok());
    EXPECT_EQ(doubled.value.amount, 100);
    EXPECT_EQ(doubled.value.booking.balance.coin, 200);
    EXPECT_EQ(boxes_->DoubleLast(user, "Openbox__bubble", "now").status, BoxStatus::AlreadyDoubled);
    EXPECT_EQ(boxes_->DoubleLast(user, "Openbox__popup", "now").status, BoxStatus::NothingToDouble);
    EXPECT_EQ(Coins(user), 200);

    // A newer claim may be doubled in its turn.
    ASSERT_EQ(Claim(user, 200), BoxStatus::Ok);
    WatchVideo(user);
    EXPECT_TRUE(boxes_->DoubleLast(user, "Openbox__bubble", "now").ok());
    EXPECT_EQ(Coins(user), 400);
}

TEST_F(BoxStoreTest, ReopeningTheFileKeepsClaimsAndDoubles) {
    const std::int64_t user = Account("device-a");
    ASSERT_EQ(Claim(user, 100), BoxStatus::Ok);
    WatchVideo(user);
    ASSERT_TRUE(boxes_->DoubleLast(user, "Openbox__bubble", "now").ok());
    Open();
    EXPECT_EQ(Coins(user), 200);
    EXPECT_EQ(boxes_->DoubleLast(user, "Openbox__bubble", "now").status, BoxStatus::AlreadyDoubled);
    EXPECT_EQ(Claim(user, 105), BoxStatus::TooSoon);
    EXPECT_EQ(Coins(user), 200);
}

TEST_F(BoxStoreTest, AClosedStoreFailsAndBooksNothing) {
    const std::int64_t user = Account("device-a");
    money_->Close();
    EXPECT_EQ(Claim(user, 100), BoxStatus::Failed);
    EXPECT_EQ(boxes_->DoubleLast(user, "Openbox__bubble", "now").status, BoxStatus::Failed);
    Open();
    EXPECT_EQ(Coins(user), 0);
}

TEST_F(BoxStoreTest, OnlyAnAwardGrantedWithDoublesOneCanBeDoubled) {
    namespace api = platform::reward_api;
    for (const std::int32_t doubles : {0, 1, 2}) {
        BoxRule rule = rule_;
        rule.doubles = doubles;
        reward_server::BoxService service(*money_, {{"Openbox__popup", rule}});
        const std::string device = "device-" + std::to_string(doubles);
        const std::int64_t user = Account(device);
        const nlohmann::json body = {{"gameCode", "Openbox__popup"}};
        ASSERT_EQ(service.Claim(user, device, body).code, api::kOk) << doubles;
        WatchVideo(user);
        EXPECT_EQ(service.Double(user, device, body).code,
                  doubles == 1 ? static_cast<int>(api::kOk) : static_cast<int>(api::kNothingToDouble))
            << doubles;
    }
}

}  // namespace
}  // namespace reward_test
