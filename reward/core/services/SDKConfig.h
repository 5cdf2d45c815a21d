#pragma once
// The reward SDK's settings: login settings handed to the device side, the
// coin systems and the rules for opening the offline box and the sign-in
// calendar by themselves. Defaults come from settings/SDKConfig.json under
// the assets; keys are never shipped there but read from the secrets file in
// the user data folder, which only its owner may read.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Torvik::Bramble::RvSDK {

struct ApplovinConfig {
    std::string sdkKey;        // from the secrets file
    std::string rewardUnitId;  // rewarded-video ad unit
    std::string interUnitId;   // interstitial ad unit
};

// Sent to the device side as JSON at login: field names are the keys, in
// this order.
struct LoginConfig {
    std::string appleAppID;
    std::string waitForATTTimeout;
    std::string is_AppKey;  // mediation app key, from the secrets file
    ApplovinConfig applovinConfig;
    std::string ascribeKey;  // attribution key, from the secrets file
    bool isDebug = true;     // talk to the test server
    std::string customHost;  // replaces the production server when set
    std::string channel;
    std::string cversion;  // client version
    std::string prdid;     // product id
    std::string startFrom;
    std::string tag;
    bool enableInnerTrack = true;
    bool isOpenLog = false;  // open the debug console when the host starts

    nlohmann::ordered_json ToJson() const;
};

struct SceneConfig {
    bool isAutoPopSignIn = false;
    bool isAutoPopOfflineBox = false;
    double autoPopOfflineBoxInternalSeconds = 0;  // least time away for the box
};

struct CoinCodes {
    std::string sysCode;  // the server's id of the coin system
    std::string name;
    std::string image;  // sprite path of the coin's icon
};

enum class SoundName : int {
    GameAward = 0,
    GameCancel = 1,
    GameEnsure = 2,
    GameScratchComplete = 3,
    GameScratching = 4,
    GameSettle = 5,
    GameSlotStop = 6,
    GameWheel = 7
};
enum class SoundType : int { mp3 = 0, ogg = 1 };

struct SDKAudioConfig {
    SoundName name = SoundName::GameAward;
    SoundType format = SoundType::mp3;
    std::string clip;  // audio clip path
};

class SDKConfig {
public:
    static const std::string KpSDKVersion;
    // Asset path under the assets folder; the keys file and the signing
    // secret's file (one line, shared with the server) in the user data folder.
    static constexpr const char* kAssetPath = "settings/SDKConfig.json";
    static constexpr const char* kSecretsFile = "rvsdk-secrets.json";
    static constexpr const char* kSignSecretFile = "reward-secret";

    std::string SDK_VERSION;
    LoginConfig loginConfig;
    std::vector<CoinCodes> currencyConfig;
    SceneConfig sceneCfg;
    // Shared with the server to sign request headers; never logged.
    std::string signSecret;

    // The loaded settings, loaded on first use; null (and one error line)
    // when the asset cannot be read.
    static std::shared_ptr<SDKConfig> Instance();
    // Fills settings from an asset's JSON; false with error lines when a
    // part is malformed (the fields read so far are kept).
    static bool Parse(const nlohmann::json& asset, SDKConfig& out);
    // Fills the keys from a keys file; false with a log line when it is
    // missing, readable by others or malformed.
    static bool ReadSecrets(const std::filesystem::path& file, SDKConfig& out);
    // Fills the signing secret from the first line of its file, on the same
    // terms.
    static bool ReadSignSecret(const std::filesystem::path& file, SDKConfig& out);
    static void ResetForTests();
};

}  // namespace Torvik::Bramble::RvSDK
