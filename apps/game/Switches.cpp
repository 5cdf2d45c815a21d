/*
 * Turns argv into two groups, guided by a table that is built once and then shared with the usage
 * text. A row's `host` mark decides the route: marked switches are passed on as raw arguments for
 * the engine's own parser, and the others land in a map that main queries with Has and Value.
 * Reading stops at the first argument that does not fit the table, leaving the reason in `error`.
 */
#include "apps/game/Switches.h"

#include <fmt/format.h>

#include "apps/game/ScriptedAd.h"
#include "apps/game/ScriptedInput.h"
#include "engine/host/Host.h"

namespace game_app {
namespace {

// Used by both the table row and the reader's branch, so the two always agree on the spelling.
constexpr const char* kHelp = "--help";

std::vector<Switch> MakeSwitches() {
    // The size shown as default comes from a fresh HostOptions, so the help follows a change
    // there. The scene's default is a literal in its row and has to match the one main sets.
    const engine::HostOptions host;
    const std::string size = fmt::format("{}x{}", host.width, host.height);
    // With kFailedExit at 4, the help reads "exit code 4 when a step fails".
    const std::string scriptExit = std::to_string(ScriptedInput::kFailedExit);
    return {
        {"--headless", "", "off; on when there is no display", "runs with no window, drawing offscreen",
         true},
        {"--frames", "N", "runs until the window closes or Ctrl-C; headless, at real time",
         "stops after N frames of 1/60 s each, stepped as fast as they go", true},
        {"--screenshot", "FILE", "none", "writes the last frame to FILE as a PNG (with --frames)", true},
        {"--size", "WxH", size, "the window's or the offscreen picture's size, each side 16 to 8192", true},
        {"--scene", "NAME", "Game", "the scene to start in", true},
        {kRewardServer, "URL", "a reward server of its own on 127.0.0.1, in this process",
         "the reward server to log in to"},
        {kRewardCa, "FILE", "the system's certificate authorities",
         "the certificate authority that signed the reward server's certificate"},
        {kExitAfterLogin, "", "off", "quits once the login has answered; exit code 3 when it failed"},
        {kOffline, "", "off", "the device starts with no network"},
        {kDebugConsole, "", "off", "opens the on-screen debug console at start"},
        {kSdkTestPanel, "", "off", "shows the SDK test panel over the game"},
        {kUiTest, "", "off", "presses random controls of the top screen"},
        {kExitWhenPlayable, "", "off",
         "quits at the first playable frame of the level and prints the time since start; exit code 5 "
         "when it never comes"},
        {ScriptedAd::kFlag, "rewardVideo|interstitial", "none",
         "plays one ad once the login has landed, and closes it when its countdown ends"},
        {ScriptedInput::kFlag, "FILE", "none",
         "plays the input script FILE, then quits; exit code " + scriptExit + " when a step fails"},
        {kHelp, "", "off", "shows this text and quits"},
    };
}

}  // namespace

const std::vector<Switch>& Switches() {
    // Built at the first call and never changed afterwards, so pointers to its rows, such as those
    // ReadArguments takes, stay valid.
    static const std::vector<Switch> switches = MakeSwitches();
    return switches;
}

std::string Usage() {
    std::string text = "usage: game [switches]\n";
    for (const Switch& s : Switches()) {
        text += "  " + s.name;
        if (!s.value.empty()) text += " " + s.value;
        text += fmt::format("\n      {}\n      default: {}\n", s.help, s.byDefault);
    }
    return text;
}

std::string Arguments::Value(std::string_view name) const {
    // A switch that was not given and an on/off switch that was both yield an empty string; Has
    // tells them apart.
    const auto it = given.find(name);
    return it == given.end() ? std::string() : it->second;
}

Arguments ReadArguments(int argc, char** argv) {
    Arguments args;
    // The host's parser gets a list shaped like main's argv, so the program name goes first.
    if (argc > 0) args.hostArgs.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const Switch* known = nullptr;
        // Names must match whole, so "--frames=10" is unknown while "--frames 10" is read.
        for (const Switch& s : Switches())
            if (arg == s.name) known = &s;
        // What was read before the error is kept. As main looks at `help` first, "--help --bogus"
        // prints the help, whereas "--bogus --help" ends with the error.
        if (!known) {
            args.error = fmt::format("unknown argument {}", arg);
            return args;
        }
        // Only the presence of a next word is checked here, not its form.
        if (!known->value.empty() && i + 1 >= argc) {
            args.error = fmt::format("{} needs {}", known->name, known->value);
            return args;
        }
        if (known->host) {
            args.hostArgs.push_back(argv[i]);
            // Advancing `i` keeps the value from being read as a switch in the next round. "--size
            // 800x600 --offline" puts the first two words in hostArgs after the program name, and
            // "--offline" in `given` with an empty value. The pointers are argv's own, not copies.
            if (!known->value.empty()) args.hostArgs.push_back(argv[++i]);
        } else if (known->name == kHelp) {
            args.help = true;
        } else {
            // A repeated switch overwrites its earlier value, so the last one counts.
            args.given[known->name] = known->value.empty() ? std::string() : std::string(argv[++i]);
        }
    }
    return args;
}

}  // namespace game_app
