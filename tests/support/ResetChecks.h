#pragma once
// Checks that the engine's reset, as the fixture runs it between tests, puts
// process-wide values back at their start: every case changes one value, one
// reset follows, and every case must then read its start value again.

#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct ResetCase {
    std::string name;
    std::function<void()> set;      // moves the value away from its start
    std::function<bool()> atStart;  // whether it holds its start value
};

void ExpectResetRestores(const std::vector<ResetCase>& cases);

}  // namespace test_support
