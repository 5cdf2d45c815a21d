#pragma once
// The framework tests' fixture: the engine's fresh headless state per test
// plus every process-wide registry of the framework back at its start.

#include <string>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {

// Resets every framework registry (each through its own reset hook).
void ResetFramework();

class FrameworkTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetFramework();
    }
    void TearDown() override {
        ResetFramework();
        EngineTest::TearDown();
    }
    // Log lines of exactly that kind and text.
    int LogCount(engine::LogType type, const std::string& text) {
        int n = 0;
        for (const auto& l : log().lines())
            if (l.type == type && l.text == text) ++n;
        return n;
    }
    bool HasLog(engine::LogType type, const std::string& text) { return LogCount(type, text) > 0; }
};

}  // namespace Corvane::test
