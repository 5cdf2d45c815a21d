// The game program itself, headless: it starts its own reward server, logs
// in through the desktop device side and keeps its account from run to run.

#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "apps/reward-server/RewardServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SelfSignedCert.h"

namespace {

// Each test runs the game as a child process and judges it by exit code, log text and the files it
// leaves. The user data folder under tempDir() is the only state RunGame carries from one run to
// the next, so two runs in one test act as the same player on the same device.
class GameLoginTest : public test_support::EngineTest {
protected:
    struct Run {
        // Stays -1 when the shell did not exit normally, so such a run matches none of the codes
        // 0, 1 and 3 that the tests expect.
        int exitCode = -1;
        std::string log;
    };
    // Runs the game until its login has answered; the frame count only
    // bounds a run that never hears back.
    Run RunGame(const std::string& arguments = "") {
        // Every run overwrites this one log, which is why RunGame copies the text into Run before
        // it returns.
        const auto logFile = tempDir() / "game.log";
        // The paths are quoted for the shell, but `arguments` goes in bare so that it can hold
        // several switches; a caller quotes any path inside it, as the --reward-ca runs do.
        const std::string command = "SLICE_USER_DATA='" + (tempDir() / "user").string() +
                                    "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" GAME_PROGRAM
                                    "' --headless --exit-after-login --frames 1000000 " +
                                    arguments + " > '" + logFile.string() + "' 2>&1";
        Run run;
        // Blocks until the game has ended, so the log is complete when it is read below. The
        // result is a wait status and not the exit code: on Linux an exit with 3 arrives as 768,
        // which WEXITSTATUS turns back into 3.
        const int status = std::system(command.c_str());
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        std::ifstream file(logFile);
        std::stringstream text;
        text << file.rdbuf();
        run.log = text.str();
        return run;
    }
    // Returns the digits of the first login line, "42" for "game: login ok, user 42", or an empty
    // string when no login succeeded.
    static std::string UserOf(const std::string& log) {
        std::smatch match;
        return std::regex_search(log, match, std::regex("game: login ok, user (\\d+)")) ? match[1].str() : "";
    }
    // A missing file gives an empty string rather than an error, so callers check for that before
    // comparing.
    std::string DeviceId() {
        std::ifstream file(tempDir() / "user" / "device-id");
        std::string id;
        std::getline(file, id);
        return id;
    }
    std::string Secret() {
        std::ifstream file(tempDir() / "user" / "reward-secret");
        std::string secret;
        std::getline(file, secret);
        return secret;
    }
};

TEST_F(GameLoginTest, LogsInAgainstItsOwnServerAndKeepsTheAccount) {
    const Run first = RunGame();
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_NE(first.log.find("game: embedded reward server at http://127.0.0.1:"), std::string::npos)
        << first.log;
    EXPECT_NE(first.log.find("DesktopLogin: logged in as user"), std::string::npos) << first.log;
    // The embedded server logs grants and refusals, not every request.
    EXPECT_EQ(first.log.find("reward server: /account/login"), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("(a new account)"), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("game: embedded reward server stopped"), std::string::npos) << first.log;
    const std::string user = UserOf(first.log);
    // Without this check, two runs that both logged no user would compare equal below.
    ASSERT_FALSE(user.empty()) << first.log;
    const std::string device = DeviceId();
    ASSERT_FALSE(device.empty());

    const Run second = RunGame();
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(UserOf(second.log), user) << second.log;
    EXPECT_EQ(second.log.find("(a new account)"), std::string::npos) << second.log;
    EXPECT_EQ(DeviceId(), device);
    const std::string secret = Secret();
    // An empty string is found at position 0 of any text, so the search below means something only
    // for a secret that was really read.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ((first.log + second.log).find(secret), std::string::npos);
}

TEST_F(GameLoginTest, ANamedServerThatIsDownFailsTheLogin) {
    // Port 9 on loopback: nothing listens there.
    const Run run = RunGame("--reward-server http://127.0.0.1:9");
    EXPECT_EQ(run.exitCode, 3) << run.log;
    // A named server replaces the embedded one, and its failure does not fall back to it.
    EXPECT_EQ(run.log.find("embedded reward server at"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("DesktopLogin: login failed: http://127.0.0.1:9/account/login"), std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("game: login failed"), std::string::npos) << run.log;
}

TEST_F(GameLoginTest, AnOfflineDeviceFailsTheLoginAtOnce) {
    const Run run = RunGame("--offline");
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_NE(run.log.find("the device is offline"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("embedded reward server at"), std::string::npos) << run.log;
}

TEST_F(GameLoginTest, RefusesPlainHttpToARemoteServer) {
    const Run run = RunGame("--reward-server http://reward.example.com");
    // Exit code 1 is a refused setting, while 3 is a login that was tried and failed.
    EXPECT_EQ(run.exitCode, 1) << run.log;
    EXPECT_NE(run.log.find("refusing plain http"), std::string::npos) << run.log;
}

TEST_F(GameLoginTest, TrustsARemoteServersPrivateAuthorityOnlyWhenNamed) {
    reward_server::RewardServerSettings s;
    s.database = tempDir() / "remote.db";
    s.secretFile = tempDir() / "remote" / "reward-secret";
    s.certFile = tempDir() / "cert.pem";
    s.keyFile = tempDir() / "key.pem";
    s.fullSync = false;
    // The certificate and key must exist before the server that is given their paths starts.
    ASSERT_TRUE(test_support::WriteSelfSignedCert(s.certFile, s.keyFile));
    reward_server::RewardServer server(s);
    ASSERT_TRUE(server.Start());

    // Both runs use the same server and differ only in --reward-ca, so the change from 3 to 0
    // comes from naming the authority. The certificate is self-signed, which lets the same file
    // serve as its own authority.
    const Run untrusted = RunGame("--reward-server " + server.url());
    EXPECT_EQ(untrusted.exitCode, 3) << untrusted.log;
    const Run trusted =
        RunGame("--reward-server " + server.url() + " --reward-ca '" + s.certFile.string() + "'");
    EXPECT_EQ(trusted.exitCode, 0) << trusted.log;
    EXPECT_FALSE(UserOf(trusted.log).empty()) << trusted.log;
    // An authority file that does not exist ends the run with 1 even when no server is named.
    EXPECT_EQ(RunGame("--reward-ca '" + (tempDir() / "missing.pem").string() + "'").exitCode, 1);
}

}  // namespace

TEST_F(GameLoginTest, TheDebugConsoleAndTheTestPanelOpenOnlyWhenAsked) {
    // The same texts serve the checks for absence and for presence, so a reworded log line fails
    // the run with the switches instead of letting the plain run pass unnoticed.
    constexpr const char* kConsoleLine = "RvLog: the debug console is open";
    constexpr const char* kPanelLine = "ADController: the SDK test panel is open";
    const Run plain = RunGame();
    ASSERT_EQ(plain.exitCode, 0) << plain.log;
    EXPECT_EQ(plain.log.find(kConsoleLine), std::string::npos) << plain.log;
    EXPECT_EQ(plain.log.find(kPanelLine), std::string::npos) << plain.log;

    const Run asked = RunGame("--debug-console --sdk-test-panel");
    ASSERT_EQ(asked.exitCode, 0) << asked.log;
    EXPECT_NE(asked.log.find(kConsoleLine), std::string::npos) << asked.log;
    EXPECT_NE(asked.log.find(kPanelLine), std::string::npos) << asked.log;
    // The panel follows the game's login.
    EXPECT_NE(asked.log.find("ADController: the panel shows user " + UserOf(asked.log)), std::string::npos)
        << asked.log;
    // The switches are for the run only: the next plain run opens neither.
    const Run again = RunGame();
    EXPECT_EQ(again.log.find(kConsoleLine), std::string::npos) << again.log;
}
