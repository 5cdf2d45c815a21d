/*
 * Checks how JSON replies become typed records and how records become JSON again. ReadRecord takes
 * parsed JSON and a label, and the label becomes the root of the key path that is logged when
 * reading fails. Missing members are tolerated and leave default values, but a member of the wrong
 * type refuses the whole record, however deep it lies.
 */
#include "reward/core/services/ServerRecords.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace rv = Torvik::Bramble::RvSDK;
using nlohmann::json;

namespace {

class ServerRecordsTest : public test_support::EngineTest {};

TEST_F(ServerRecordsTest, MissingMembersKeepZeroValuesAndNestedRecordsStayNull) {
    const auto box =
        rv::ReadRecord<rv::KpData_Box>(json::parse(R"({"award": {"id": "7", "amount": 2.5, "doubles": 1},
                        "config": {"firstTimes": 2, "ads": {"levelMax": 5, "currentLevel": 5},
                                   "award": {"sysCode": "cash"}}})"),
                                       "KpData_Box");
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->award);
    EXPECT_EQ(box->award->id, "7");
    EXPECT_EQ(box->award->amount, 2.5);
    // The code "cash" belongs to the award inside config; the two awards are separate records and
    // do not fill each other's gaps.
    EXPECT_EQ(box->award->sysCode, "");
    EXPECT_FALSE(box->ads);
    EXPECT_FALSE(box->userCoin);
    // A box's config carries the common members as well as its own.
    ASSERT_TRUE(box->config);
    EXPECT_EQ(box->config->firstTimes, 2);
    ASSERT_TRUE(box->config->ads);
    EXPECT_EQ(box->config->ads->levelMax, 5);
    EXPECT_EQ(box->config->ads->lockInterval, 0);
    EXPECT_EQ(box->config->award->sysCode, "cash");

    const auto again =
        rv::ReadRecord<rv::KpData_Box>(json::parse(rv::WriteRecord(*box).dump()), "KpData_Box");
    ASSERT_TRUE(again);
    // The records are compared through their JSON form, after a trip through text, so a member
    // that the writer or the reader dropped on only one side would show up here.
    EXPECT_EQ(rv::WriteRecord(*again), rv::WriteRecord(*box));
    EXPECT_TRUE(rv::WriteRecord(*box)["ads"].is_null());
}

TEST_F(ServerRecordsTest, ListsOfRecordsAndNumbersAreRead) {
    const auto sign = rv::ReadRecord<rv::KpData_Sign>(
        json::parse(
            R"({"config": {"currentDay": 3, "checkedToday": 1, "awards": [{"id": "a"}, {"id": "b"}]}})"),
        "KpData_Sign");
    ASSERT_TRUE(sign && sign->config);
    EXPECT_EQ(sign->config->awards.size(), 2u);
    EXPECT_EQ(sign->config->awards[1].id, "b");

    const auto achievement =
        rv::ReadRecord<rv::KpData_Achievement>(json::parse(R"({"config": {"scores": [10, 20, 50]}})"), "Ach");
    ASSERT_TRUE(achievement && achievement->config);
    EXPECT_EQ(achievement->config->scores, (std::vector<std::int32_t>{10, 20, 50}));

    const auto account = rv::ReadRecord<rv::RvAccountInfo>(
        json::parse(R"({"withdrawType": "paypal", "exts": {"payeeAccount": "a@b.c"}})"), "RvAccountInfo");
    ASSERT_TRUE(account && account->exts);
    EXPECT_EQ(account->exts->payeeAccount, "a@b.c");
}

TEST_F(ServerRecordsTest, AValueOfTheWrongShapeRefusesTheRecordAndNamesTheKey) {
    struct Case {
        const char* reply;
        const char* logged;
    };
    // The two large numbers sit just past a range: 4294967296 is 2^32, whose low 32 bits are 0,
    // and 2147483648 is one more than the largest signed 32-bit value. Both are refused instead of
    // wrapping. The text "2.5" is not converted to a number either. List positions in the path
    // count from 0, so the second award is awards[1].
    const Case cases[] = {
        {R"({"award": {"amount": "2.5"}})", "KpData_Sign.award.amount: has the wrong shape"},
        {R"({"ads": {"levelMax": 4294967296}})", "KpData_Sign.ads.levelMax: has the wrong shape"},
        {R"({"ads": {"video": 2147483648}})", "KpData_Sign.ads.video: has the wrong shape"},
        {R"({"award": [1]})", "KpData_Sign.award: is not a JSON object"},
        {R"({"config": {"awards": [{"id": "a"}, {"id": 5}]}})",
         "KpData_Sign.config.awards[1].id: has the wrong shape"},
        {R"({"config": {"awards": {}}})", "KpData_Sign.config.awards: is not a list"},
        {R"([])", "KpData_Sign: is not a JSON object"},
    };
    for (const auto& c : cases) {
        log().Clear();
        EXPECT_FALSE(rv::ReadRecord<rv::KpData_Sign>(json::parse(c.reply), "KpData_Sign")) << c.reply;
        // One bad value gives one log line: the enclosing records add none of their own while the
        // failure passes up. The log is cleared for each case so that the count belongs to this
        // reply.
        ASSERT_EQ(log().lines().size(), 1u) << c.reply;
        EXPECT_TRUE(log().Contains(c.logged)) << log().lines()[0].text;
    }
}

}  // namespace
