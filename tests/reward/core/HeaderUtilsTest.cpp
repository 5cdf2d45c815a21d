#include "reward/core/services/HeaderUtils.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"
#include "tests/support/EngineFixture.h"

namespace rv = Torvik::Bramble::RvSDK;

namespace {

// Lower-case hex MD5 of bytes that the test spells out itself.
std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[16];
    size_t size = 0;
    EXPECT_EQ(EVP_Q_digest(nullptr, "MD5", nullptr, bytes.data(), bytes.size(), digest, &size), 1);
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        out += buf;
    }
    return out;
}

TEST(HeaderUtilsUrlEncode, EscapesOneUtf16UnitAtATime) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a b", "a b"},
        {"/", "%2F"},
        {"{", "%7B"},
        {"\xC3\xA9", "%C3%A9"},                      // é
        {"\xE4\xB8\xAD", "%E4%B8%AD"},               // a three-byte letter
        {"\xF0\x9F\x98\x80", "%EF%BF%BD%EF%BF%BD"},  // an emoji: two surrogate units
        {"@&;:<>=?'/!#%+$,{}|^[]\"\\`",
         "%40%26%3B%3A%3C%3E%3D%3F%27%2F%21%23%25%2B%24%2C%7B%7D%7C%5E%5B%5D%22%5C%60"},
        {"AZaz09-_.*()~", "AZaz09-_.*()~"},
        {"\t\x7F", "%09%7F"},
        {"x\xFFy", "x%EF%BF%BDy"},  // invalid UTF-8
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rv::HeaderUtils::UrlEncode(c.text), c.expected) << c.text;
}

TEST(HeaderUtilsSign, SignsTheEscapedJoinOfIdentitiesTimeAndSecret) {
    struct Case {
        const char* header;
        const char* canonical;  // the escaped joined text, spelled out
    };
    const Case cases[] = {
        {R"({"deviceId":"d\u00e9 v/{\ud83d\ude00","token":"t k","extra":1})",
         "deviceId%3Dd%C3%A9 v%2F%7B%EF%BF%BD%EF%BF%BD%26token%3Dt "
         "k%26timestamp%3D1700000000%26key%3Ds3cret"},
        {R"({"deviceId":5,"token":"x","sign":"old","timestamp":"1"})",
         "deviceId%3D%26token%3Dx%26timestamp%3D1700000000%26key%3Ds3cret"},
    };
    for (const auto& c : cases) {
        const auto signedHeader = rv::HeaderUtils::SignHeader(c.header, 1700000000, "s3cret");
        ASSERT_TRUE(signedHeader) << c.header;
        const auto j = nlohmann::json::parse(*signedHeader);
        EXPECT_EQ(j["timestamp"], "1700000000");
        EXPECT_EQ(j["sign"], Md5Hex(c.canonical)) << c.header;
        const auto original = nlohmann::json::parse(c.header);
        EXPECT_EQ(j["deviceId"], original["deviceId"]);
        EXPECT_EQ(j.size(), original.size() + (original.contains("sign") ? 0 : 2));
    }
}

TEST(HeaderUtilsSign, SameSecondSignsTheSame) {
    const char* header = R"({"deviceId":"a","token":"b"})";
    EXPECT_EQ(rv::HeaderUtils::SignHeader(header, 42, "k"), rv::HeaderUtils::SignHeader(header, 42, "k"));
    EXPECT_NE(rv::HeaderUtils::SignHeader(header, 42, "k"), rv::HeaderUtils::SignHeader(header, 43, "k"));
}

TEST(HeaderUtilsSign, RefusesHeadersWithoutBothIdentities) {
    for (const char* header : {R"({"deviceId":"a"})", R"({"token":"b"})", "[1]", "not json", ""})
        EXPECT_FALSE(rv::HeaderUtils::SignHeader(header, 1, "k")) << header;
}

class ChangeHeaderTest : public test_support::EngineTest {};

TEST_F(ChangeHeaderTest, ResignsTheHeldHeaderWithTheCurrentTimeAndTheStoredSecret) {
    const auto secretFile = engine::Paths::UserDataDir() / rv::SDKConfig::kSignSecretFile;
    std::ofstream(secretFile) << "shared-secret\n";
    std::filesystem::permissions(secretFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string header = R"({"deviceId":"dev","token":"tok"})";
    rv::FrameConst::AdHeader(header);

    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const auto before = now();
    rv::HeaderUtils::ChangeHeader();
    const auto after = now();

    const auto j = nlohmann::json::parse(rv::FrameConst::AdHeader().value());
    const auto stamp = std::stoll(j["timestamp"].get<std::string>());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(j["sign"], Md5Hex("deviceId%3Ddev%26token%3Dtok%26timestamp%3D" + std::to_string(stamp) +
                                "%26key%3Dshared-secret"));
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find("shared-secret"), std::string::npos);
}

TEST_F(ChangeHeaderTest, LeavesAnUnsignableHeaderUnchanged) {
    rv::HeaderUtils::ChangeHeader();
    EXPECT_FALSE(rv::FrameConst::AdHeader());
    rv::FrameConst::AdHeader(std::string(R"({"deviceId":"dev"})"));
    rv::HeaderUtils::ChangeHeader();
    EXPECT_EQ(rv::FrameConst::AdHeader(), R"({"deviceId":"dev"})");
    // Two for the header, besides the settings' missing files that warn.
    int missing = 0;
    for (const auto& line : log().lines())
        missing += line.type == engine::LogType::Warning && line.text.find("no file at") != std::string::npos;
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2 + missing);
}

}  // namespace
