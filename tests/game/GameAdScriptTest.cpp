// The game program run headless with a scripted ad: the ad shows, its
// countdown runs, a mouse click on its close button closes it, and the
// program logs each ad event in the order the ad sent them.

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

namespace {

using test_support::operator<<;
using Events = std::vector<std::string>;

struct AdRunCase {
    const char* name;
    const char* kind;
    Events events;
};

class GameRunTest : public test_support::EngineTest {
protected:
    // Runs the game headless with `arguments`; returns its exit code and
    // keeps what it wrote in `output`.
    int RunGame(const std::string& arguments) {
        const auto log = tempDir() / "game.log";
        const std::string command = "SLICE_USER_DATA='" + (tempDir() / "userdata").string() +
                                    "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + GAME_PROGRAM +
                                    " --headless --size 270x480 " + arguments + " > '" + log.string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(log);
        output.clear();
        for (std::string line; std::getline(file, line);) output.push_back(line);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The ad events the game logged, in order.
    Events LoggedEvents() const {
        const std::string marker = "scripted ad: event ";
        Events events;
        for (const auto& line : output)
            if (const auto at = line.find(marker); at != std::string::npos)
                events.push_back(line.substr(at + marker.size()));
        return events;
    }
    std::vector<std::string> output;
};

class GameAdScriptTest : public GameRunTest, public ::testing::WithParamInterface<AdRunCase> {};

TEST_P(GameAdScriptTest, TheAdIsWatchedAndClosedByAClick) {
    // 900 frames of 1/60 s outlast the login and the rewarded video's countdown.
    ASSERT_EQ(RunGame(std::string("--frames 900 --play-ad ") + GetParam().kind), 0);
    EXPECT_EQ(LoggedEvents(), GetParam().events);
    // It waits for the login and says so, then plays.
    const auto at = [this](const char* fragment) {
        return std::find_if(output.begin(), output.end(), [fragment](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    };
    const auto waits = at("scripted ad: waiting for the login"), login = at("game: login ok"),
               plays = at("scripted ad: playing ad type");
    ASSERT_NE(plays, output.end());
    EXPECT_LT(waits, login);
    EXPECT_LT(login, plays);
    // A rewarded video is booked by the server from the ad side's signed report.
    const bool booked = std::any_of(output.begin(), output.end(), [](const std::string& line) {
        return line.find("route=/game/ad/watched") != std::string::npos &&
               line.find("result=granted") != std::string::npos;
    });
    EXPECT_EQ(booked, std::string(GetParam().kind) == "rewardVideo");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GameAdScriptTest,
    ::testing::Values(AdRunCase{"rewardVideo",
                                "rewardVideo",
                                {"loadShow", "willShow", "playFinish", "rewardFinish", "close"}},
                      AdRunCase{"interstitial", "interstitial", {"loadShow", "willShow", "close"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameRunTest, AnUnknownAdKindStopsTheGameBeforeItStarts) {
    EXPECT_EQ(RunGame("--frames 1 --play-ad banner"), 2);
    EXPECT_TRUE(LoggedEvents().empty());
    EXPECT_TRUE(std::any_of(output.begin(), output.end(), [](const std::string& line) {
        return line.find("--play-ad needs rewardVideo or interstitial") != std::string::npos;
    }));
}

}  // namespace
