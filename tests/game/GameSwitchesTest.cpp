// The game program's command line, run as a process: the help names every
// switch the reader accepts with its default, and a headless run with no
// frame count keeps real time until Ctrl-C stops it cleanly.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "apps/game/Switches.h"
#include "engine/host/Host.h"
#include "tests/support/EngineFixture.h"

extern char** environ;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameSwitchesTest : public test_support::EngineTest {
protected:
    // Runs the game to its end with `arguments`; its output lands in `output`.
    int Run(const std::string& arguments) {
        const auto log = tempDir() / "game.log";
        const std::string command = "SLICE_USER_DATA='" + (tempDir() / "user").string() +
                                    "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" GAME_PROGRAM "' " +
                                    arguments + " > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        output = ReadAll(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output;
};

TEST_F(GameSwitchesTest, TheHelpNamesEverySwitchWithItsDefault) {
    ASSERT_EQ(Run("--help"), 0) << output;
    for (const game_app::Switch& s : game_app::Switches()) {
        EXPECT_NE(output.find("  " + s.name + (s.value.empty() ? "\n" : " " + s.value + "\n")),
                  std::string::npos)
            << s.name << "\n"
            << output;
        EXPECT_NE(output.find("default: " + s.byDefault + "\n"), std::string::npos) << s.name;
    }
    // The default size is the host's own.
    const engine::HostOptions host;
    EXPECT_NE(output.find(std::to_string(host.width) + "x" + std::to_string(host.height)), std::string::npos);
}

TEST_F(GameSwitchesTest, AnUnknownSwitchOrAMissingValueStopsWithTheUsage) {
    for (const char* arguments : {"--no-such-switch", "--headless --frames"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_NE(output.find("usage: game"), std::string::npos) << arguments << "\n" << output;
    }
    EXPECT_NE(output.find("--frames needs N"), std::string::npos) << output;
}

// Each switch of the table is taken by the reader, and the host's by the
// host's own parser, so that no switch of the help is refused.
TEST(GameSwitchesReadTest, EverySwitchOfTheTableIsAccepted) {
    const std::map<std::string, std::string> samples = {
        {"N", "5"}, {"FILE", "f"}, {"WxH", "320x480"}, {"NAME", "Game"}, {"URL", "http://127.0.0.1:1"}};
    for (const game_app::Switch& s : game_app::Switches()) {
        std::vector<std::string> words = {"game", s.name};
        if (!s.value.empty()) words.push_back(samples.count(s.value) ? samples.at(s.value) : "rewardVideo");
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        const game_app::Arguments args = game_app::ReadArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(args.error.empty()) << s.name << ": " << args.error;
        if (s.host) {
            EXPECT_EQ(args.hostArgs.size(), words.size()) << s.name;
            auto hostArgs = args.hostArgs;
            const engine::HostOptions options =
                engine::ParseHostArgs(static_cast<int>(hostArgs.size()), hostArgs.data());
            EXPECT_TRUE(options.ok) << s.name << ": " << options.error;
        } else {
            EXPECT_TRUE(args.help || args.Has(s.name)) << s.name;
        }
    }
}

// Started as `make run` starts it without a display: one line says how it
// runs, the frames follow real time, and Ctrl-C ends it like a quit.
TEST_F(GameSwitchesTest, AHeadlessRunKeepsRealTimeAndStopsOnCtrlC) {
    const auto log = tempDir() / "run.log";
    const std::string user = "SLICE_USER_DATA=" + (tempDir() / "user").string();
    std::vector<std::string> env = {user, "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("DISPLAY=", 0) != 0 &&
            std::string_view(*e).rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = GAME_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&files);

    // Up once logged in (a generous bound for a loaded machine), then a second more.
    const auto started = std::chrono::steady_clock::now();
    while (ReadAll(log).find("game: login ok") == std::string::npos &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(120))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string text = ReadAll(log);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;

    EXPECT_NE(text.find("host started headless at 540x960, at real time and with no window: --frames N with "
                        "--screenshot FILE writes a picture; Ctrl-C stops it"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("game: embedded reward server stopped"), std::string::npos) << text;
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(text, frames, std::regex("host: asked to stop after (\\d+) frames")))
        << text;
    // At most 60 frames a second of real time; unpaced it would be thousands.
    EXPECT_LE(std::stoll(frames[1]), static_cast<long long>(60 * seconds) + 60) << seconds << " s";
}

}  // namespace
