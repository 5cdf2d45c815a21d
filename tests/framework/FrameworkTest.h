#pragma once
// The framework tests' fixture: the engine's fresh headless state per test
// (the engine's reset also resets every framework registry).

#include <string>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {

class FrameworkTest : public test_support::EngineTest {
protected:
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
