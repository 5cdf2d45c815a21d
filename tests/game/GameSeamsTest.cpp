// The game program's start-up fills every seam: once the game scene is up
// its check names what is still unset, and only the seams of features not
// built yet may be on that line; the first level's start is tracked.

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/game/Seams.h"
#include "tests/game/NotBuiltYet.h"
#include "tests/support/EngineFixture.h"

namespace {

// Seams whose feature is not built yet (one list, with the play-through).
const std::set<std::string>& kNotBuiltYet = game_test::NotBuiltYet();

constexpr const char* kUnsetLine = "game: unset seams: ";
constexpr const char* kAllSetLine = "game: every seam is set";

class GameSeamsTest : public test_support::EngineTest {
protected:
    // Runs the game headless well past its start-up (a few seconds).
    std::string RunGame() {
        const auto logFile = tempDir() / "game.log";
        const std::string command = "SLICE_USER_DATA='" + (tempDir() / "user").string() +
                                    "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" GAME_PROGRAM
                                    "' --headless --frames 1500 > '" +
                                    logFile.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream file(logFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The names on the check's line; empty when every seam is set.
    static std::set<std::string> Unset(const std::string& log) {
        std::set<std::string> names;
        const std::size_t at = log.find(kUnsetLine);
        if (at == std::string::npos) return names;
        std::istringstream line(log.substr(at + std::string(kUnsetLine).size(),
                                           log.find('\n', at) - at - std::string(kUnsetLine).size()));
        for (std::string name; std::getline(line >> std::ws, name, ',');) names.insert(name);
        return names;
    }
};

TEST_F(GameSeamsTest, OnlyTheSeamsOfFeaturesNotBuiltYetStayUnset) {
    const std::string log = RunGame();
    const bool checked =
        log.find(kUnsetLine) != std::string::npos || log.find(kAllSetLine) != std::string::npos;
    ASSERT_TRUE(checked) << "the seam check did not run\n" << log;
    for (const std::string& name : Unset(log))
        EXPECT_TRUE(kNotBuiltYet.contains(name)) << name << " is unset";
    EXPECT_EQ(log.find("not available"), std::string::npos) << log;

    // The first level's start reached the tracking after the login, and
    // the sign-in calendar showed its page.
    std::ifstream tracking(tempDir() / "user" / "tracking.jsonl");
    std::vector<std::string> events, pages;
    for (std::string line; std::getline(tracking, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded()) continue;
        const std::string name = event.value("event", "");
        if (name == "sdk_page_show")
            pages.push_back(event.value("values", nlohmann::json::object()).value("page", ""));
        else
            events.push_back(name);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"sdk_login", "game_in"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"sign_in_page"}));
}

TEST_F(GameSeamsTest, TheListOfFeaturesNotBuiltYetNamesRealSeams) {
    // A row that leaves the table (its feature built) leaves this list too.
    for (const std::string& name : kNotBuiltYet)
        EXPECT_TRUE(std::ranges::any_of(game_app::Seams(), [&](const auto& seam) {
            return seam.name == name;
        })) << name;
}

}  // namespace
