/*
 * Checks that each value really moved before the one shared reset, since a value that never left
 * its start would pass afterwards and prove nothing.
 */
#include "tests/support/ResetChecks.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace test_support {

void ExpectResetRestores(const std::vector<ResetCase>& cases) {
    for (const ResetCase& c : cases) {
        c.set();
        EXPECT_FALSE(c.atStart()) << c.name << ": setting it changed nothing";
    }
    engine::Runtime::Reset();
    for (const ResetCase& c : cases) EXPECT_TRUE(c.atStart()) << c.name << ": not back at its start";
}

}  // namespace test_support
