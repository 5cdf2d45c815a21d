#include <sys/wait.h>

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

INSTANTIATE_TEST_SUITE_P(Arguments, RewardServerProgramTest,
                         ::testing::Values(ProgramCase{"an unknown switch", "--bogus", 2},
                                           ProgramCase{"a port out of range", "--port 70000", 2},
                                           ProgramCase{"a port that is no number", "--port 80x", 2},
                                           ProgramCase{"a switch without its value", "--fault-status", 2},
                                           ProgramCase{"plain HTTP off loopback", "--host 0.0.0.0", 1},
                                           ProgramCase{"a certificate without a key", "--cert /nonexistent",
                                                       1}));

}  // namespace
}  // namespace reward_test
