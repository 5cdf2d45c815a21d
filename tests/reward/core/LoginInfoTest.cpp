#include "reward/core/services/LoginInfo.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace rv = Torvik::Bramble::RvSDK;

namespace {

class LoginInfoTest : public test_support::EngineTest {};

TEST_F(LoginInfoTest, ReadsTheServersRecordAndWritesItBack) {
    const auto json = nlohmann::json::parse(R"({
        "accountDto": {"accessToken": "t", "countryCode": "id", "newUser": true, "userId": 9007199254740993,
                       "currency": "IDR", "symbol": "Rp", "unknown": 1},
        "configDto": {"mstatus": true, "gameScenesMap": {"Openbox__offline": 2, "client_json": 1}}})");
    const auto info = rv::LoginInfo::FromJson(json);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->accountDto.userId, 9007199254740993);
    EXPECT_EQ(info->accountDto.countryCode, "id");
    EXPECT_TRUE(info->accountDto.newUser);
    EXPECT_TRUE(info->configDto.mstatus);
    EXPECT_FALSE(info->configDto.withdrawStatus);
    EXPECT_EQ(info->configDto.gameScenesMap.Flag("Openbox__offline"), 2);
    EXPECT_EQ(info->configDto.gameScenesMap.Flag("Slot"), 0);
    EXPECT_EQ(info->configDto.gameScenesMap.Flag("NoSuchFlag"), std::nullopt);

    const auto again = rv::LoginInfo::FromJson(nlohmann::json::parse(info->ToJson().dump()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), info->ToJson());
    EXPECT_EQ(info->ToJson()["configDto"]["gameScenesMap"].size(), 20u);
}

TEST_F(LoginInfoTest, ABadRecordIsRefusedWithTheMemberNamed) {
    const char* cases[] = {
        R"([1, 2])",
        R"({"accountDto": "x"})",
        R"({"accountDto": {"userId": "12"}})",
        R"({"configDto": {"gameScenesMap": {"Slot": "on"}}})",
    };
    for (const char* text : cases) {
        log().Clear();
        EXPECT_FALSE(rv::LoginInfo::FromJson(nlohmann::json::parse(text))) << text;
        EXPECT_EQ(log().Count(engine::LogType::Error), 1) << text;
    }
}

}  // namespace
