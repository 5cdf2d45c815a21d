#include "reward/core/services/SDKConfig.h"

#include <system_error>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::RvSDK {
namespace {

std::shared_ptr<SDKConfig>& Held() {
    static std::shared_ptr<SDKConfig> held;
    return held;
}

const bool registered = engine::Runtime::AddResetHook(&SDKConfig::ResetForTests);

bool ReadObject(const nlohmann::json& parent, const char* key, const nlohmann::json*& out) {
    out = nullptr;
    auto it = parent.find(key);
    if (it == parent.end() || it->is_null()) return true;
    if (!it->is_object()) {
        engine::Log::Errorf("SDKConfig: '{}' is not an object", key);
        return false;
    }
    out = &*it;
    return true;
}

bool ParseLogin(const nlohmann::json& j, LoginConfig& c) {
    const char* r = "LoginConfig";
    bool ok = ReadField(j, "appleAppID", c.appleAppID, r) &
              ReadField(j, "waitForATTTimeout", c.waitForATTTimeout, r) &
              ReadField(j, "isDebug", c.isDebug, r) & ReadField(j, "customHost", c.customHost, r) &
              ReadField(j, "channel", c.channel, r) & ReadField(j, "cversion", c.cversion, r) &
              ReadField(j, "prdid", c.prdid, r) & ReadField(j, "startFrom", c.startFrom, r) &
              ReadField(j, "tag", c.tag, r) & ReadField(j, "enableInnerTrack", c.enableInnerTrack, r) &
              ReadField(j, "isOpenLog", c.isOpenLog, r);
    const nlohmann::json* applovin = nullptr;
    ok &= ReadObject(j, "applovinConfig", applovin);
    if (applovin) {
        ok &= ReadField(*applovin, "rewardUnitId", c.applovinConfig.rewardUnitId, "ApplovinConfig") &
              ReadField(*applovin, "interUnitId", c.applovinConfig.interUnitId, "ApplovinConfig");
    }
    return ok;
}

bool ParseCoins(const nlohmann::json& j, std::vector<CoinCodes>& coins) {
    auto it = j.find("currencyConfig");
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) {
        engine::Log::Error("SDKConfig: 'currencyConfig' is not a list");
        return false;
    }
    bool ok = true;
    for (const auto& row : *it) {
        if (!row.is_object()) {
            engine::Log::Error("SDKConfig: a coin system is not an object");
            ok = false;
            continue;
        }
        CoinCodes coin;
        ok &= ReadField(row, "sysCode", coin.sysCode, "CoinCodes") &
              ReadField(row, "name", coin.name, "CoinCodes") &
              ReadField(row, "image", coin.image, "CoinCodes");
        coins.push_back(std::move(coin));
    }
    return ok;
}

// A file only its owner may read or write; nothing when it is missing or
// open to others.
// `purpose` names what the file holds for the line that says it is missing;
// an optional file's absence is an info line, another's a warning.
bool ReadOwnerOnly(const std::filesystem::path& file, std::string& out, const char* purpose, bool optional) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (ec || !fs::is_regular_file(st)) {
        engine::Log::Write(
            optional ? engine::LogType::Info : engine::LogType::Warning,
            fmt::format("SDKConfig: no file at {} ({}); it stays empty", file.string(), purpose));
        return false;
    }
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    if ((st.permissions() & others) != fs::perms::none) {
        engine::Log::Errorf("SDKConfig: {} may be read by others than its owner; its keys stay empty",
                            file.string());
        return false;
    }
    if (!engine::ReadFile(file, out)) {
        engine::Log::Errorf("SDKConfig: cannot read {}", file.string());
        return false;
    }
    return true;
}

}  // namespace

const std::string SDKConfig::KpSDKVersion = "1.4.0";

nlohmann::ordered_json LoginConfig::ToJson() const {
    nlohmann::ordered_json applovin;
    applovin["sdkKey"] = applovinConfig.sdkKey;
    applovin["rewardUnitId"] = applovinConfig.rewardUnitId;
    applovin["interUnitId"] = applovinConfig.interUnitId;
    nlohmann::ordered_json j;
    j["appleAppID"] = appleAppID;
    j["waitForATTTimeout"] = waitForATTTimeout;
    j["is_AppKey"] = is_AppKey;
    j["applovinConfig"] = std::move(applovin);
    j["ascribeKey"] = ascribeKey;
    j["isDebug"] = isDebug;
    j["customHost"] = customHost;
    j["channel"] = channel;
    j["cversion"] = cversion;
    j["prdid"] = prdid;
    j["startFrom"] = startFrom;
    j["tag"] = tag;
    j["enableInnerTrack"] = enableInnerTrack;
    j["isOpenLog"] = isOpenLog;
    return j;
}

bool SDKConfig::Parse(const nlohmann::json& asset, SDKConfig& out) {
    if (!asset.is_object()) {
        engine::Log::Error("SDKConfig: the settings are not a JSON object");
        return false;
    }
    bool ok = true;
    const nlohmann::json* part = nullptr;
    ok &= ReadObject(asset, "loginConfig", part);
    if (part) ok &= ParseLogin(*part, out.loginConfig);
    ok &= ParseCoins(asset, out.currencyConfig);
    ok &= ReadObject(asset, "sceneCfg", part);
    if (part) {
        const char* r = "SceneConfig";
        ok &= ReadField(*part, "isAutoPopSignIn", out.sceneCfg.isAutoPopSignIn, r) &
              ReadField(*part, "isAutoPopOfflineBox", out.sceneCfg.isAutoPopOfflineBox, r) &
              ReadField(*part, "autoPopOfflineBoxInternalSeconds",
                        out.sceneCfg.autoPopOfflineBoxInternalSeconds, r);
    }
    return ok;
}

bool SDKConfig::ReadSecrets(const std::filesystem::path& file, SDKConfig& out) {
    std::string text;
    if (!ReadOwnerOnly(
            file, text,
            "the app, attribution and ad network keys, owner-only JSON; the desktop runs without them", true))
        return false;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Errorf("SDKConfig: {} is not a JSON object; keys stay empty", file.string());
        return false;
    }
    const char* r = "SDKConfig keys";
    return ReadField(j, "is_AppKey", out.loginConfig.is_AppKey, r) &
           ReadField(j, "ascribeKey", out.loginConfig.ascribeKey, r) &
           ReadField(j, "sdkKey", out.loginConfig.applovinConfig.sdkKey, r);
}

bool SDKConfig::ReadSignSecret(const std::filesystem::path& file, SDKConfig& out) {
    std::string text;
    if (!ReadOwnerOnly(file, text,
                       "the secret that signs requests to the reward server, one line, owner-only", false))
        return false;
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (line.empty()) {
        engine::Log::Errorf("SDKConfig: {} holds no secret", file.string());
        return false;
    }
    out.signSecret = std::move(line);
    return true;
}

std::shared_ptr<SDKConfig> SDKConfig::Instance() {
    auto& held = Held();
    if (held) return held;
    const std::filesystem::path file = engine::Paths::AssetsRoot() / kAssetPath;
    nlohmann::json asset;
    if (!engine::ReadJsonFile(file, asset)) {
        engine::Log::Errorf("SDKConfig: cannot load the settings at {}", file.string());
        return nullptr;
    }
    auto config = std::make_shared<SDKConfig>();
    Parse(asset, *config);
    ReadSecrets(engine::Paths::UserDataDir() / kSecretsFile, *config);
    ReadSignSecret(engine::Paths::UserDataDir() / kSignSecretFile, *config);
    config->SDK_VERSION = KpSDKVersion;
    held = config;
    return held;
}

void SDKConfig::ResetForTests() {
    Held().reset();
}

}  // namespace Torvik::Bramble::RvSDK
