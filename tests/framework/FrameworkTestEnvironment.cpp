// The framework tests' one reset point: before every test, every
// process-wide registry of the framework (and the engine's log) goes back to
// its start state.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/EncryptionUtil.h"
#include "framework/core/EventMa.h"
#include "framework/core/QvDebug.h"

namespace {

void ResetFrameworkState() {
    engine::Log::ResetForTests();
    engine::Log::SetConsoleOutput(false);
    Corvane::EventMa::ResetForTests();
    Corvane::QvDebug::ResetForTests();
    Corvane::EncryptionUtil::ResetForTests();
}

class ResetBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetFrameworkState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetFrameworkState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return RUN_ALL_TESTS();
}
