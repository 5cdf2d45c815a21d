// The game program played headless from its input script against its own
// reward server, as a new player's first session: level 1 won and paid,
// level 2 started, run out of cuts and revived through a rewarded video,
// the sound switched off and on in the settings. The checks read what a
// player and an operator see: the tracking file, the log and screenshots.

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/game/ScriptedInput.h"
#include "engine/render/Texture.h"
#include "tests/game/NotBuiltYet.h"
#include "tests/support/CaseNames.h"

namespace {

namespace fs = std::filesystem;
using test_support::operator<<;
using Lines = std::vector<std::string>;

// Objects the script shows; the names the game scene gives them.
constexpr const char* kCoinDisplay = "Diamond";
constexpr const char* kVictoryEffect = "VictoryEffect";
constexpr const char* kResultPanel = "UIResult/Panel";
constexpr const char* kSettlementAmount = "RvSettlementView/Root/Award/AwardText";

struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, y up
};

// What the script's `show` logged for an object, in the order shown.
struct Shown {
    std::string text;
    std::optional<ScreenRect> rect;
};

struct Session {
    int exitCode = -1;
    Lines log;
    fs::path folder;  // the working folder: screenshots
    fs::path userData;

    std::string Excerpt() const {
        std::string out;
        const std::size_t from = log.size() > 80 ? log.size() - 80 : 0;
        for (std::size_t i = from; i < log.size(); ++i) out += log[i] + "\n";
        return out;
    }
    bool Logged(const std::string& fragment) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    std::vector<Shown> ShownOf(const std::string& path) const {
        const std::regex shown(
            "input script: line \\d+: \"" + path +
            "\" shows (\"(.*)\"|.*), (at (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)|off the screen)$");
        std::vector<Shown> out;
        for (const std::string& line : log) {
            std::smatch m;
            if (!std::regex_search(line, m, shown)) continue;
            Shown s{m[2].matched ? m[2].str() : m[1].str(), std::nullopt};
            if (m[4].matched)
                s.rect = ScreenRect{std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[7])};
            out.push_back(s);
        }
        return out;
    }
    // The events of the tracking file, in order.
    std::vector<nlohmann::json> Tracked() const {
        std::vector<nlohmann::json> events;
        std::ifstream file(userData / "tracking.jsonl");
        for (std::string line; std::getline(file, line);)
            events.push_back(nlohmann::json::parse(line, nullptr, false));
        return events;
    }
};

// The game's assets in `dir` (links to the shipped ones) with SDK settings
// that keep the sign-in calendar from opening after the login.
fs::path AssetsWithoutTheCalendar(const fs::path& dir) {
    const fs::path shipped = fs::path(SLICE_SOURCE_DIR) / "assets";
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "settings");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "settings")
            fs::create_symlink(entry.path(), assets / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "settings"))
        if (entry.path().filename() != "SDKConfig.json")
            fs::create_symlink(entry.path(), assets / "settings" / entry.path().filename());
    nlohmann::json config = nlohmann::json::parse(std::ifstream(shipped / "settings" / "SDKConfig.json"));
    config["sceneCfg"]["isAutoPopSignIn"] = false;
    std::ofstream(assets / "settings" / "SDKConfig.json") << config.dump(2);
    return assets;
}

// Runs `script` in the game program, in a fresh folder under the system's
// temporary folder, with a fresh user data folder there unless given one,
// the shipped assets unless given others and the game's extra `switches`;
// the frame count only bounds a run that hangs.
Session Play(const std::string& script, const std::string& name, const fs::path& userData = {},
             bool withCalendar = true, const std::string& switches = "") {
    Session s;
    s.folder =
        fs::temp_directory_path() / ("slice-play-" + name + "-" + std::to_string(std::random_device{}()));
    s.userData = userData.empty() ? s.folder / "user" : userData;
    fs::create_directories(s.folder);
    const fs::path logFile = s.folder / "game.log";
    const std::string assets =
        withCalendar ? std::string() : "SLICE_ASSETS='" + AssetsWithoutTheCalendar(s.folder).string() + "' ";
    const std::string command =
        "cd '" + s.folder.string() + "' && " + assets + "SLICE_USER_DATA='" + s.userData.string() +
        "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" GAME_PROGRAM "' --headless --frames 200000 " +
        switches + " --input-script '" + script + "' > '" + logFile.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    if (WIFEXITED(status)) s.exitCode = WEXITSTATUS(status);
    std::ifstream file(logFile);
    for (std::string line; std::getline(file, line);) s.log.push_back(line);
    return s;
}

fs::path ScriptFile(const char* name) {
    return fs::path(SLICE_SOURCE_DIR) / "tests" / "game" / "scripts" / name;
}

// The share of pixels in `rect`, less those in `left` if given, whose
// colour differs between two shots by more than a small tolerance.
double ChangedShare(const engine::Texture& a, const engine::Texture& b, const ScreenRect& rect,
                    const std::optional<ScreenRect>& left = std::nullopt) {
    int changed = 0, all = 0;
    for (int y = std::max(rect.y0, 0); y < std::min(rect.y1, a.height()); ++y)
        for (int x = std::max(rect.x0, 0); x < std::min(rect.x1, a.width()); ++x) {
            if (left && x >= left->x0 && x < left->x1 && y >= left->y0 && y < left->y1) continue;
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            const float d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            changed += d > 0.1f ? 1 : 0;
            ++all;
        }
    return all ? static_cast<double>(changed) / all : 0.0;
}

// The balance (userCoin) in the last reply of the reward server to `path`.
std::optional<double> ReplyCoin(const Session& s, const std::string& path) {
    const std::string from = " reply ", to = " status 200";
    std::optional<double> coin;
    for (const std::string& line : s.log) {
        const std::size_t at = line.find(path + " body ");
        const std::size_t begin = line.find(from, at == std::string::npos ? at : at + path.size());
        if (at == std::string::npos || begin == std::string::npos || !line.ends_with(to)) continue;
        const std::string text =
            line.substr(begin + from.size(), line.size() - to.size() - begin - from.size());
        const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
        if (reply.is_object() && reply.contains("data") && reply["data"].contains("userCoin"))
            coin = reply["data"]["userCoin"].value("coin", -1.0);
    }
    return coin;
}

// The number in a coin text ("1,234.50" reads 1234.5).
double Amount(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
    return digits.empty() ? -1.0 : std::stod(digits);
}

class GamePlayThroughTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The level session runs without the sign-in calendar (GameSignInPlayThroughTest plays it):
        // closing it lets the banner ad in over the coin display.
        session_ =
            std::make_unique<Session>(Play(ScriptFile("playthrough.txt").string(), "session", {}, false));
    }
    static void TearDownTestSuite() {
        if (session_ && !::testing::UnitTest::GetInstance()->Failed()) fs::remove_all(session_->folder);
        session_.reset();
    }
    static const Session& S() { return *session_; }
    static std::shared_ptr<engine::Texture> Shot(const char* name) {
        return engine::Texture::LoadFromFile((S().folder / name).string());
    }
    static std::unique_ptr<Session> session_;
};

std::unique_ptr<Session> GamePlayThroughTest::session_;

TEST_F(GamePlayThroughTest, TheSessionRunsToItsEnd) {
    EXPECT_EQ(S().exitCode, 0) << S().Excerpt();
    EXPECT_TRUE(S().Logged("input script: done")) << S().Excerpt();
}

TEST_F(GamePlayThroughTest, TrackingHoldsTheLoginTheLevelStartsAndThePassInOrder) {
    std::vector<std::string> events;
    for (const nlohmann::json& event : S().Tracked()) {
        ASSERT_FALSE(event.is_discarded()) << "a tracking line that is not JSON";
        const std::string name = event.value("event", "");
        if (name == "sdk_login" || name == "game_in" || name == "game_pass")
            events.push_back(name + " " + event.value("values", nlohmann::json::object()).value("level", ""));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"sdk_login ", "game_in 1", "game_pass 1", "game_in 2"}));
}

TEST_F(GamePlayThroughTest, TheFirstLevelScoresTheWholeCrateThatFellIn) {
    // Level 1 ends before level 2's lines; each recovery names its piece and area.
    const auto levelTwo = std::find_if(S().log.begin(), S().log.end(), [](const std::string& line) {
        return line.find("input script: line") != std::string::npos &&
               line.find("Level 2") != std::string::npos;
    });
    const std::regex fellIn("Grinder: \"Crate[^\"]*\" (fell in|ground), area ([0-9.]+)");
    const std::regex outOfPlay("Grinder: \"Crate[^\"]*\" out of play");
    const std::regex recovered("GameController: recovered ([0-9.e-]+) of ([0-9.e-]+)");
    double scored = 0.0;
    std::optional<double> share;
    for (auto line = S().log.begin(); line != levelTwo; ++line) {
        std::smatch m;
        if (std::regex_search(*line, m, fellIn)) scored += std::stod(m[2]);
        EXPECT_FALSE(std::regex_search(*line, outOfPlay)) << "both halves fall into the grinder: " << *line;
        if (std::regex_search(*line, m, recovered)) share = std::stod(m[1]) / std::stod(m[2]);
    }
    ASSERT_TRUE(share) << S().Excerpt();
    // What fell in is what the result scores: the whole crate, three stars.
    EXPECT_NEAR(scored, 1.0, 0.01);
    EXPECT_NEAR(*share, 1.0, 0.01);
    EXPECT_TRUE(S().Logged("UIGame: star 3 lit")) << S().Excerpt();
    EXPECT_TRUE(S().Logged("UIResult: level 1 won with 3 stars")) << S().Excerpt();
}

TEST_F(GamePlayThroughTest, TheCoinDisplayCountsUpAfterTheWin) {
    const std::vector<Shown> shown = S().ShownOf(kCoinDisplay);
    ASSERT_EQ(shown.size(), 2u) << "before the win and after its count-up\n" << S().Excerpt();
    EXPECT_GT(Amount(shown[1].text), Amount(shown[0].text)) << shown[0].text << " then " << shown[1].text;
    ASSERT_TRUE(shown[1].rect) << "the coin display is on the screen";
    // The changed digits show on the screen.
    const auto before = Shot("start.png"), after = Shot("coins.png");
    ASSERT_TRUE(before && after);
    EXPECT_GT(ChangedShare(*before, *after, *shown[1].rect), 0.05);
}

TEST_F(GamePlayThroughTest, TheWinIsHeardAndShown) {
    EXPECT_TRUE(S().Logged("input script: sound \"grind")) << "the grinder's sound";
    const std::vector<Shown> effect = S().ShownOf(kVictoryEffect);
    const std::vector<Shown> panel = S().ShownOf(kResultPanel);
    ASSERT_EQ(effect.size(), 1u) << "the victory effect is shown\n" << S().Excerpt();
    ASSERT_EQ(panel.size(), 1u) << S().Excerpt();
    ASSERT_TRUE(effect[0].rect && panel[0].rect);
    // Around the result's panel the screen stands still but for the
    // effect's stars, which move between two shots a moment apart.
    const auto win = Shot("win.png"), later = Shot("win-later.png");
    ASSERT_TRUE(win && later);
    EXPECT_GT(ChangedShare(*win, *later, *effect[0].rect, panel[0].rect), 0.01);
}

TEST_F(GamePlayThroughTest, TheReviveIsPaidByARewardedVideoAndTheSoundSwitches) {
    for (const char* line : {"AdPanel: showing Rewarded video", "AdPanel: Rewarded video closed",
                             "UIResurgence: revived with 5 more cuts"})
        EXPECT_TRUE(S().Logged(line)) << line;
    // The operator sees the watched video granted in the server's audit.
    EXPECT_TRUE(std::any_of(S().log.begin(), S().log.end(), [](const std::string& line) {
        return line.find("route=/game/ad/watched") != std::string::npos &&
               line.find("result=granted") != std::string::npos;
    })) << S().Excerpt();
    const std::vector<Shown> audio = S().ShownOf("UISet/Panel/BtnAudio");
    ASSERT_EQ(audio.size(), 2u) << S().Excerpt();
    EXPECT_EQ(audio[0].text, "the sprite \"sound_off\"");
    EXPECT_EQ(audio[1].text, "the sprite \"sound_on\"");
    // The music stops with the sound and starts again with it.
    const auto& log = S().log;
    const auto stopped = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("input script: sound \"bgm\" stopped") != std::string::npos;
    });
    ASSERT_NE(stopped, log.end()) << S().Excerpt();
    EXPECT_TRUE(std::any_of(stopped, log.end(), [](const std::string& line) {
        return line.find("input script: sound \"bgm\" started") != std::string::npos;
    }));
}

TEST_F(GamePlayThroughTest, TheLogNamesNoMissingPieceButTheUnbuiltOnes) {
    // A missing hook "Owner: name is not available" is the seam
    // "Owner::hooks.name"; the start-up's check names seams itself.
    const std::regex notAvailable("\\] (\\w+): (\\w+) is not available");
    const std::regex unsetSeams("game: unset seams: (.*)$");
    for (const std::string& line : S().log) {
        std::smatch m;
        std::vector<std::string> missing;
        if (std::regex_search(line, m, notAvailable)) {
            missing.push_back(m[1].str() + "::hooks." + m[2].str());
        } else if (std::regex_search(line, m, unsetSeams)) {
            std::istringstream names(m[1].str());
            for (std::string name; std::getline(names >> std::ws, name, ',');) missing.push_back(name);
        }
        EXPECT_TRUE(line.find("has no text") == std::string::npos) << line;
        std::erase_if(missing,
                      [](const std::string& name) { return game_test::NotBuiltYet().contains(name); });
        EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing) << "\n" << line;
    }
}

// A gift box opened from the SDK test panel, taken, paid after a rewarded
// video through the reward view.
class GiftBoxPlayThroughTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        session_ = std::make_unique<Session>(
            Play(ScriptFile("giftbox.txt").string(), "giftbox", {}, false, "--sdk-test-panel"));
    }
    static void TearDownTestSuite() {
        if (session_ && !::testing::UnitTest::GetInstance()->Failed()) fs::remove_all(session_->folder);
        session_.reset();
    }
    static const Session& S() { return *session_; }
    static std::unique_ptr<Session> session_;
};

std::unique_ptr<Session> GiftBoxPlayThroughTest::session_;

TEST_F(GiftBoxPlayThroughTest, TheTakenPopupBoxPaysTheRebateAfterTheVideo) {
    ASSERT_EQ(S().exitCode, 0) << S().Excerpt();
    for (const char* line :
         {"pressed the SDK test panel's \"OpenPopupBox\"", "AdModel: play PopupBox (reward)",
          "AdPanel: showing Rewarded video", "AdPanel: Rewarded video closed"})
        EXPECT_TRUE(S().Logged(line)) << line << "\n" << S().Excerpt();
    // The server decided the rebate and booked it once.
    const auto granted = std::count_if(S().log.begin(), S().log.end(), [](const std::string& line) {
        return line.find("route=/game/ad/rebate") != std::string::npos &&
               line.find("result=granted") != std::string::npos;
    });
    EXPECT_EQ(granted, 1) << S().Excerpt();

    const std::vector<Shown> coins = S().ShownOf("Diamond");
    const std::vector<Shown> paid = S().ShownOf("RvRewardView/Panel/CoinLine/Coins");
    ASSERT_EQ(coins.size(), 2u) << S().Excerpt();
    ASSERT_EQ(paid.size(), 1u) << S().Excerpt();
    EXPECT_GT(Amount(paid[0].text), 0);
    EXPECT_DOUBLE_EQ(Amount(coins[1].text), Amount(coins[0].text) + Amount(paid[0].text))
        << "the balance rises by the rebate shown";

    // The popup's box is drawn where the script found it.
    const std::vector<Shown> box = S().ShownOf("RvPopupBoxView/Panel/BoxHolder/Box");
    ASSERT_EQ(box.size(), 1u);
    ASSERT_TRUE(box[0].rect);
    const auto before = engine::Texture::LoadFromFile((S().folder / "before.png").string());
    const auto popup = engine::Texture::LoadFromFile((S().folder / "popup.png").string());
    ASSERT_TRUE(before && popup);
    // The test panel lies over part of it, and the picture has transparent corners.
    EXPECT_GT(ChangedShare(*popup, *before, *box[0].rect), 0.25);
    EXPECT_TRUE(fs::exists(S().folder / "reward.png"));
}

// A new player's first two sessions of one day: the sign-in calendar opens
// after the login, its get button pays the first day through the
// settlement, and the second session, on the same user data and server
// file, keeps the calendar shut and the balance.
TEST(GameSignInPlayThroughTest, TheCalendarPaysTheFirstDayOnceAndStaysShutThatDay) {
    const Session first = Play(ScriptFile("signin.txt").string(), "signin");
    ASSERT_EQ(first.exitCode, 0) << first.Excerpt();
    const std::vector<Shown> day = first.ShownOf("RvSignInView/Panel/Days/Day1/Amount");
    const std::vector<Shown> settled = first.ShownOf(kSettlementAmount);
    ASSERT_EQ(day.size(), 2u) << first.Excerpt();
    ASSERT_EQ(settled.size(), 2u) << "before and after the double\n" << first.Excerpt();
    EXPECT_GT(Amount(day[0].text), 0);
    EXPECT_EQ(Amount(settled[0].text), Amount(day[0].text)) << "the settlement shows the day's award";
    EXPECT_EQ(Amount(settled[1].text), 2 * Amount(day[0].text)) << "doubled after the video";
    ASSERT_TRUE(day[0].rect);
    // Claimed, the day's cell is masked.
    const auto before = engine::Texture::LoadFromFile((first.folder / "calendar.png").string());
    const auto after = engine::Texture::LoadFromFile((first.folder / "claimed.png").string());
    ASSERT_TRUE(before && after);
    const ScreenRect cell = *day[0].rect;
    EXPECT_GT(ChangedShare(*before, *after, {cell.x0, cell.y0 - 40, cell.x1, cell.y1 + 80}), 0.3);
    EXPECT_TRUE(std::any_of(first.log.begin(), first.log.end(), [](const std::string& line) {
        return line.find("route=/game/finish") != std::string::npos &&
               line.find("result=granted") != std::string::npos;
    })) << first.Excerpt();
    const std::optional<double> paid = ReplyCoin(first, "/game/award/double");
    ASSERT_TRUE(paid) << first.Excerpt();
    EXPECT_EQ(*paid, 2 * Amount(day[0].text)) << "the award and its double";

    const Session second = Play(ScriptFile("signin-again.txt").string(), "signin-again", first.userData);
    ASSERT_EQ(second.exitCode, 0) << second.Excerpt();
    EXPECT_FALSE(second.Logged("route=/game/finish")) << second.Excerpt();
    EXPECT_EQ(ReplyCoin(second, "/game/start"), paid) << "the balance kept the award";
    if (!::testing::Test::HasFailure()) {
        fs::remove_all(first.folder);
        fs::remove_all(second.folder);
    }
}

// The script's own failures: a time-out and a line it cannot read.
struct ScriptFailureCase {
    const char* name;
    const char* script;
    int exitCode;
    const char* line;
};

class GameInputScriptFailureTest : public ::testing::TestWithParam<ScriptFailureCase> {};

TEST_P(GameInputScriptFailureTest, FailsTheRunWithALineNamingTheStep) {
    const fs::path file =
        fs::temp_directory_path() / ("slice-script-" + std::to_string(std::random_device{}()));
    {
        std::ofstream out(file);
        out << GetParam().script;
    }
    const Session s = Play(file.string(), GetParam().name);
    EXPECT_EQ(s.exitCode, GetParam().exitCode) << s.Excerpt();
    EXPECT_TRUE(s.Logged(GetParam().line)) << s.Excerpt();
    fs::remove(file);
    fs::remove_all(s.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameInputScriptFailureTest,
    ::testing::Values(
        ScriptFailureCase{"timeout", "wait seconds 0.5\nwait active Nowhere 1\nclick Nowhere\n",
                          game_app::ScriptedInput::kFailedExit,
                          "input script: line 2: timed out after 1 s waiting for \"Nowhere\" to be active"},
        ScriptFailureCase{"noTestPanel", "panel OpenPopupBox\n", game_app::ScriptedInput::kFailedExit,
                          "input script: line 1: no SDK test panel (--sdk-test-panel) for \"OpenPopupBox\""},
        ScriptFailureCase{"missingTarget", "click UIGame/NoSuchButton\n",
                          game_app::ScriptedInput::kFailedExit,
                          "input script: line 1: no active object \"UIGame/NoSuchButton\" on the screen"},
        ScriptFailureCase{"unreadable", "wait seconds 1\ndrag world 0 0\n", 2, "line 2: cannot read"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
