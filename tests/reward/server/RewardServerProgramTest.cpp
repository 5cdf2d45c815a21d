#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

namespace reward_test {
namespace {
using test_support::operator<<;

struct ProgramCase {
    const char* name;
    const char* arguments;
    int exitCode;
};

class RewardServerProgramTest : public test_support::EngineTest,
                                public ::testing::WithParamInterface<ProgramCase> {};

// Each case ends before serving: the program's exit code tells why.
TEST_P(RewardServerProgramTest, RefusesToStartWith) {
    const std::string files =
        " --db '" + (tempDir() / "r.db").string() + "' --secret '" + (tempDir() / "secret").string() + "' ";
    const std::string command =
        std::string(REWARD_SERVER_PROGRAM) + files + GetParam().arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RewardServerProgramTest,
    ::testing::Values(ProgramCase{"an unknown switch", "--bogus", 2},
                      ProgramCase{"a port out of range", "--port 70000", 2},
                      ProgramCase{"a port that is no number", "--port 80x", 2},
                      ProgramCase{"a switch without its value", "--fault-status", 2},
                      ProgramCase{"plain HTTP off loopback", "--host 0.0.0.0", 1},
                      ProgramCase{"a certificate without a key", "--cert /nonexistent", 1},
                      ProgramCase{"box rules that cannot be read", "--box-rules /nonexistent", 1},
                      ProgramCase{"sign-in rules that cannot be read", "--checkin-rules /nonexistent", 1},
                      ProgramCase{"no connections at all", "--max-connections 0", 2}));

TEST(RewardServerHelpTest, ExplainsEverySwitchAndItsDefault) {
    FILE* out = ::popen(REWARD_SERVER_PROGRAM " --help", "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const char* word :
         {"--db", "--secret", "--config", "--box-rules", "--checkin-rules", "--host", "--port", "--cert",
          "--key", "--sync-normal", "--max-connections", "--fault-delay-ms", "--fault-status",
          "--fault-non-json", "--fault-drop", "8470", "127.0.0.1", "/health"})
        EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;
}

}  // namespace
}  // namespace reward_test
