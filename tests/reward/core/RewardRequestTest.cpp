// A reward request whose login has expired: the SDK logs in again once and
// sends the request once more, against the real server.

#include <sqlite3.h>

#include <filesystem>
#include <optional>

#include "RewardServerTest.h"
#include "platform/desktop/DesktopLogin.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {
namespace api = platform::reward_api;

class RewardRequestTest : public RewardServerTest {
protected:
    // Ages every token on the server's file past its lifetime.
    void ExpireTokens() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((tempDir() / "reward.db").c_str(), &db), SQLITE_OK);
        // The server may still be finishing the last request's write.
        sqlite3_busy_timeout(db, 10000);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE accounts SET token_issued = 1", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // The code the rating prompt's request ends with; -1 for a transport failure.
    int Rate() {
        const std::string& url = Platform::RewardServerAddress::Get();
        std::optional<int> code;
        RewardRequest::Post(
            url + std::string(api::kRatePromptPath), "null",
            [&](const Platform::ReplyEnvelope& reply) { code = reply.code; },
            [&](const std::string&) { code = -1; });
        EXPECT_TRUE(FramesUntil([&] { return code.has_value(); }));
        return code.value_or(-2);
    }
};

TEST_F(RewardRequestTest, AnExpiredLoginLogsInAgainOnceAndSendsTheRequestOnceMore) {
    StartServerAndLogIn();
    const auto first = FrameConst::AdHeader();
    ExpireTokens();
    EXPECT_EQ(Rate(), 0);
    EXPECT_TRUE(log().Contains("RewardRequest: the login has expired; logging in again"));
    EXPECT_NE(FrameConst::AdHeader(), first);
    EXPECT_EQ(Rate(), 0);

    // The gift boxes' text replies take the same way.
    ExpireTokens();
    std::optional<int> box;
    RewardRequest::PostText(
        Platform::RewardServerAddress::Get() + std::string(api::kBoxClaimPath),
        R"({"gameCode":"Openbox__popup"})",
        [&](const std::string& text) { box = Platform::ReplyEnvelope::Read(text).code; },
        [&](const std::string&) { box = -1; });
    ASSERT_TRUE(FramesUntil([&] { return box.has_value(); }));
    EXPECT_EQ(*box, 0);

    // A login that fails hands the refusal on, after one try.
    ExpireTokens();
    std::filesystem::remove(Platform::DesktopLogin::DeviceKeyFile());
    EXPECT_EQ(Rate(), api::kExpired);
    EXPECT_TRUE(log().Contains("RewardRequest: logging in again failed"));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
