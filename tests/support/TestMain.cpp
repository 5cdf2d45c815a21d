// Entry of every test executable. Log lines go to the console only with
// SLICE_TEST_LOG=1; tests read them through LogCapture.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* show = std::getenv("SLICE_TEST_LOG");
    engine::Log::SetConsoleOutput(show && *show == '1');
    return RUN_ALL_TESTS();
}
