#pragma once
// Process-wide constants and state of every reward server request: the
// server's service addresses, the signed request header and the maps from
// reward scenes to the server's game codes and to report page names.

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "reward/core/services/GameCode.h"
#include "reward/core/services/LogVO.h"
#include "reward/core/services/LoginInfo.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

struct LoginConfig;

class FrameConst {
public:
    // Fixed base addresses: the local test server and the production server.
    static constexpr const char* kTestHost = "http://127.0.0.1:18080";
    static constexpr const char* kProductionHost = "https://reward.slicegame.app";

    // The request header, a JSON object as text; none before the login.
    static const std::optional<std::string>& AdHeader();
    static void AdHeader(std::optional<std::string> header);

    // The last login, for the rest of the process; none before the first.
    static const std::optional<LoginInfo>& loginInfo();
    static void loginInfo(std::optional<LoginInfo> info);

    // The lines the debug console captured, oldest first; at most
    // maxLogs + 1 are kept.
    static constexpr int maxLogs = 1000;
    // Stored-preference keys of the game's launch and pause moments.
    static constexpr const char* SDK_GAME_START_TIME = "sdk_game_start_time";
    static constexpr const char* SDK_GAME_PAUSE_TIME = "sdk_game_pause_time";
    static std::deque<LogVO>& logList();

    static const std::map<SceneType, GameCode>& gameCodeMap();
    static const std::map<SceneType, std::string>& gameStaticMap();

    // The run's server address when one is set (the embedded server);
    // otherwise follow the settings at every read: the test server when
    // isDebug, else customHost when set, else the production server.
    static std::string Host();
    static std::string HostFor(const LoginConfig& login);
    static std::string ServerHost();
    static std::string AccountServerHost();
    static std::string CoinServerHost();
    static std::string PayServerHost();
    static std::string CommonServerHost();

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::RvSDK
