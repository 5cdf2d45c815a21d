/*
 * Reads the cashout records from JSON and writes them back to check that their keys and values
 * survive, and that a field of the wrong type is refused with a log line naming it.
 */
#include "reward/extensions/cashout/base/ExtendsRecords.h"

#include <gtest/gtest.h>

#include "platform/web/RecordReader.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::RvSDKExtends::test {
namespace {

class ExtendsRecordsTest : public test_support::EngineTest {};

// Each record read from its wire form and written back unchanged.
template <class R>
void RoundTrip(const nlohmann::json& wire) {
    const auto record = RvSDK::ReadRecord<R>(wire, "record");
    // Guards the dereference below. A failure here returns from this helper only, so the test
    // still goes on to the next record.
    ASSERT_TRUE(record) << wire.dump();
    // JSON equality compares numbers by value, so 120 equals 120.0, but a lost, added or renamed
    // key fails.
    EXPECT_EQ(nlohmann::json(RvSDK::WriteRecord(*record)), wire);
}

TEST_F(ExtendsRecordsTest, TheSharedRecordsKeepTheirWireKeys) {
    RoundTrip<RebateSign>({{"day", 3}, {"signResult", true}});
    RoundTrip<Tasks>({{"amount", 1.5},
                      {"gameCode", "Checkin"},
                      {"title", "Sign in 7 days"},
                      {"levels", 7},
                      {"currentLevel", 2},
                      {"taked", 0}});
    RoundTrip<RvAdRebateCoinInfo>({{"coin", 120.0},
                                   {"take", 1},
                                   {"todayBonus", 2.5},
                                   {"yesterdayBonus", 4.0},
                                   {"minAmount", 10.0},
                                   {"maxAmminAmountount", 50.0},
                                   {"rate", 100}});

    // A field of the wrong shape refuses the record, naming it.
    EXPECT_FALSE(RvSDK::ReadRecord<RvAdRebateCoinInfo>({{"maxAmminAmountount", "lots"}}, "pool"));
    // The name given to ReadRecord comes before the field's key in the message.
    EXPECT_TRUE(log().Contains("pool.maxAmminAmountount: has the wrong shape"));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDKExtends::test
