/*
 * Checks how the SDK settings are put together from a shipped JSON asset and two optional files in
 * the user data directory, one with keys and one with the signing secret. Some tests go through
 * the shared Instance(), others hand a fresh config to the single readers, which return false on
 * bad input. The log is part of the contract: tests count its lines by type or text, so an extra
 * or missing message fails them.
 */
#include "reward/core/services/SDKConfig.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "tests/support/EngineFixture.h"

namespace rv = Torvik::Bramble::RvSDK;
namespace fs = std::filesystem;

namespace {

class SDKConfigTest : public test_support::EngineTest {
protected:
    // The temporary stream closes at the end of its statement, so the permissions are set on a
    // finished file. They replace the old ones, and a second call with the same name overwrites
    // the file, which works because the tests always leave the owner's write permission in place.
    fs::path WriteSecrets(const std::string& text, fs::perms perms,
                          const char* name = rv::SDKConfig::kSecretsFile) {
        const fs::path file = engine::Paths::UserDataDir() / name;
        std::ofstream(file) << text;
        fs::permissions(file, perms);
        return file;
    }
};

// The keys are flat here, yet sdkKey ends up in the nested applovinConfig.
constexpr const char* kSecrets = R"({"is_AppKey":"app-key","ascribeKey":"attr-key","sdkKey":"max-key"})";
constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(SDKConfigTest, LoadsTheShippedDefaultsOnceWithTheVersion) {
    auto config = rv::SDKConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, rv::SDKConfig::Instance());
    EXPECT_EQ(config->SDK_VERSION, rv::SDKConfig::KpSDKVersion);
    EXPECT_TRUE(config->loginConfig.isDebug);
    EXPECT_TRUE(config->loginConfig.enableInnerTrack);
    EXPECT_TRUE(config->sceneCfg.isAutoPopSignIn);  // the calendar opens after the login
    EXPECT_FALSE(config->currencyConfig.empty());
    // The shipped asset holds no key: without a secrets file they stay empty.
    EXPECT_TRUE(config->loginConfig.is_AppKey.empty());
    EXPECT_TRUE(config->signSecret.empty());
    // One line for each of the two optional files. The count also shows that the second Instance()
    // call above did not read them again.
    EXPECT_EQ(log().Count("no file at"), 2);
    // A first run: the optional keys file is one info line saying what it is for.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1) << "only the missing signing secret warns";
    for (const auto& line : log().lines())
        if (line.text.find(rv::SDKConfig::kSecretsFile) != std::string::npos) {
            EXPECT_EQ(line.type, engine::LogType::Info);
            EXPECT_NE(line.text.find("ad network keys"), std::string::npos) << line.text;
        }
}

TEST_F(SDKConfigTest, MissingAssetAnswersNullWithAnErrorLine) {
    engine::Paths::SetAssetsRoot(tempDir());
    EXPECT_EQ(rv::SDKConfig::Instance(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    // Ends the override of the static assets root.
    engine::Paths::SetAssetsRoot({});
}

TEST_F(SDKConfigTest, OwnerOnlySecretsFileFillsTheKeys) {
    WriteSecrets(kSecrets, kOwnerOnly);
    // Only the first line of this file becomes the secret.
    WriteSecrets("s3cret\nignored\n", kOwnerOnly, rv::SDKConfig::kSignSecretFile);
    auto config = rv::SDKConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->loginConfig.is_AppKey, "app-key");
    EXPECT_EQ(config->loginConfig.ascribeKey, "attr-key");
    EXPECT_EQ(config->loginConfig.applovinConfig.sdkKey, "max-key");
    EXPECT_EQ(config->signSecret, "s3cret");
    // The secret must not show up in any log line, even after a successful read.
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos);
}

TEST_F(SDKConfigTest, SecretsFileReadableByOthersIsRefused) {
    // One extra read permission, for the group or for others, is enough to refuse a file. Two
    // permissions times two files give the four log lines counted below.
    for (fs::perms extra : {fs::perms::group_read, fs::perms::others_read}) {
        const fs::path keys = WriteSecrets(kSecrets, kOwnerOnly | extra);
        const fs::path secret = WriteSecrets("s3cret", kOwnerOnly | extra, rv::SDKConfig::kSignSecretFile);
        rv::SDKConfig config;
        EXPECT_FALSE(rv::SDKConfig::ReadSecrets(keys, config));
        EXPECT_FALSE(rv::SDKConfig::ReadSignSecret(secret, config));
        EXPECT_TRUE(config.signSecret.empty());
        EXPECT_TRUE(config.loginConfig.is_AppKey.empty());
    }
    EXPECT_EQ(log().Count("may be read by others"), 4);
}

TEST_F(SDKConfigTest, MalformedSecretFilesAreRefused) {
    rv::SDKConfig config;
    // The array is never closed, so this fails as JSON. The other file has an empty first line,
    // and the text after it is not used in its place.
    EXPECT_FALSE(rv::SDKConfig::ReadSecrets(WriteSecrets("[1, 2", kOwnerOnly), config));
    EXPECT_FALSE(rv::SDKConfig::ReadSignSecret(
        WriteSecrets("\nlate", kOwnerOnly, rv::SDKConfig::kSignSecretFile), config));
    EXPECT_TRUE(config.signSecret.empty());
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);
}

TEST_F(SDKConfigTest, WrongTypesKeepDefaultsAndAreLogged) {
    rv::SDKConfig config;
    const auto asset = nlohmann::json::parse(R"({
        "loginConfig": {"isDebug": "no", "channel": 5, "cversion": "2.1", "applovinConfig": []},
        "currencyConfig": [{"sysCode": "gem", "name": 3}, 7],
        "sceneCfg": {"autoPopOfflineBoxInternalSeconds": 120.5}})");
    // Parse reports failure but still keeps what it could read. The five errors are isDebug as
    // text, channel as a number, applovinConfig as an array, the currency name as a number, and
    // the bare 7 in the currency list. The entry with the bad name stays; the 7 is dropped, so one
    // currency is left.
    EXPECT_FALSE(rv::SDKConfig::Parse(asset, config));
    EXPECT_TRUE(config.loginConfig.isDebug);
    EXPECT_TRUE(config.loginConfig.channel.empty());
    EXPECT_EQ(config.loginConfig.cversion, "2.1");
    ASSERT_EQ(config.currencyConfig.size(), 1u);
    EXPECT_EQ(config.currencyConfig[0].sysCode, "gem");
    EXPECT_DOUBLE_EQ(config.sceneCfg.autoPopOfflineBoxInternalSeconds, 120.5);
    EXPECT_EQ(log().Count(engine::LogType::Error), 5);
    // A root that is not an object fails as a whole. It comes after the error count, so its own
    // log output does not disturb the five.
    EXPECT_FALSE(rv::SDKConfig::Parse(nlohmann::json::array(), config));
}

TEST_F(SDKConfigTest, LoginJsonKeepsTheFieldOrder) {
    rv::LoginConfig login;
    login.customHost = "http://127.0.0.1:9";
    const auto j = login.ToJson();
    std::vector<std::string> keys;
    // A plain nlohmann::json would list its keys sorted by name, so this order holds only while
    // ToJson returns an ordered type. A new login field needs its place in the expected list too.
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    const std::vector<std::string> expected{
        "appleAppID",       "waitForATTTimeout", "is_AppKey", "applovinConfig", "ascribeKey", "isDebug",
        "customHost",       "channel",           "cversion",  "prdid",          "startFrom",  "tag",
        "enableInnerTrack", "isOpenLog"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(j["customHost"], "http://127.0.0.1:9");
    EXPECT_EQ(j["applovinConfig"].size(), 3u);
}

}  // namespace
