#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/web/RewardApi.h"
#include "reward/core/services/HeaderUtils.h"
#include "tests/reward/server/RewardServerFixture.h"
#include "tests/support/CaseNames.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
namespace rv = Torvik::Bramble::RvSDK;
using nlohmann::json;
using test_support::operator<<;

struct IdCase {
    const char* name;
    std::string deviceId;
};

// The SDK's signing against the server's check, over loopback: a device logs
// in, and the headers the client signs for it pass.
class ClientSignatureTest : public RewardServerTest, public ::testing::WithParamInterface<IdCase> {
protected:
    // Written as the client writes JSON: broken bytes become U+FFFD.
    static std::string Write(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }
};

TEST_P(ClientSignatureTest, HeadersSignedByTheClientPassTheServer) {
    const std::string& deviceId = GetParam().deviceId;
    const Reply login = Post(std::string(api::kLoginPath),
                             Write({{api::kDeviceId, deviceId}, {api::kDeviceKey, DeviceKey(deviceId)}}));
    ASSERT_EQ(login.code(), 0) << login.body;
    const std::string header = HeaderOf(login.data());
    const std::string token = login.data().at(std::string(api::kAdHeader)).at(std::string(api::kHeaderToken));

    // The login's header, re-signed a second before the login signed it.
    const std::int64_t now = std::time(nullptr);
    const std::string loginStamp =
        login.data().at(std::string(api::kAdHeader)).at(std::string(api::kHeaderTimestamp));
    const auto resigned = rv::HeaderUtils::SignHeader(header, std::stoll(loginStamp) - 1, Secret());
    ASSERT_TRUE(resigned);
    EXPECT_NE(*resigned, header);
    EXPECT_GE(Coins(*resigned), 0);

    // A header made from the device's own id, broken bytes and all, and
    // written out: the server reads the replaced text and still agrees.
    const std::string stamp = std::to_string(now);
    const json own = {{api::kHeaderDeviceId, deviceId},
                      {api::kHeaderToken, token},
                      {api::kHeaderTimestamp, stamp},
                      {api::kHeaderSign, rv::HeaderUtils::ToMD5(
                                             rv::HeaderUtils::SignedText(deviceId, token, stamp, Secret()))}};
    EXPECT_GE(Coins(Write(own)), 0);

    // A different secret is refused.
    json forged = own;
    forged[api::kHeaderSign] =
        rv::HeaderUtils::ToMD5(rv::HeaderUtils::SignedText(deviceId, token, stamp, "x"));
    const Reply refused =
        Post(std::string(api::kUserCoinInfoPath), Write({{api::kSysCode, "coin"}}), Write(forged));
    EXPECT_EQ(refused.code(), api::kBadSignature) << refused.body;
}

INSTANTIATE_TEST_SUITE_P(Ids, ClientSignatureTest,
                         ::testing::Values(IdCase{"e acute, space, slash and brace", "d\xC3\xA9 v/{1"},
                                           IdCase{"emoji", "dev\xF0\x9F\x98\x80"},
                                           IdCase{"broken sequences", "a\xE4\xB8-\xC0\xAF-\xED\xA0\x80-\xFF"},
                                           IdCase{"all at once", "\xC3\xA9 /{\xF0\x9F\x98\x80\xE4\xB8"}));

}  // namespace
}  // namespace reward_test
