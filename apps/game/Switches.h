#pragma once
// The game's command line: one table of every switch it reads (the host's
// and its own), the reader that accepts exactly those, and the usage text
// made from the same table, so that the help names each switch the reader
// takes, with its default.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game_app {

// The game's own on/off and valued switches (the host reads its own).
inline constexpr const char* kRewardServer = "--reward-server";
inline constexpr const char* kRewardCa = "--reward-ca";
inline constexpr const char* kExitAfterLogin = "--exit-after-login";
inline constexpr const char* kOffline = "--offline";
inline constexpr const char* kDebugConsole = "--debug-console";
inline constexpr const char* kSdkTestPanel = "--sdk-test-panel";
inline constexpr const char* kUiTest = "--ui-test";
inline constexpr const char* kExitWhenPlayable = "--exit-when-playable";

struct Switch {
    std::string name;       // "--frames"
    std::string value;      // what follows it ("N"); empty for an on/off switch
    std::string byDefault;  // what holds when it is not given
    std::string help;
    bool host = false;  // read by the engine's host (engine::ParseHostArgs)
};

// Every switch, in the order the usage text lists them.
const std::vector<Switch>& Switches();
// "usage: game ..." with one entry per switch: its value, purpose and default.
std::string Usage();

struct Arguments {
    bool help = false;
    std::string error;  // set when a switch is unknown or lacks its value
    // The game's own switches given, with their values ("" for on/off).
    std::map<std::string, std::string, std::less<>> given;
    // argv[0] and the host's switches with their values, for ParseHostArgs.
    std::vector<char*> hostArgs;

    bool Has(std::string_view name) const { return given.find(name) != given.end(); }
    std::string Value(std::string_view name) const;
};

Arguments ReadArguments(int argc, char** argv);

}  // namespace game_app
