#pragma once
// The test panel's listener of the novice tasks and of the sign-in opened by
// InitExtends: the popup box when the tasks fail to open, the daily-task
// guide when that sign-in closes.

#include "game/debug/TestViewListener.h"

namespace game {

class TestDailyTaskListener : public TestViewListener {
public:
    using TestViewListener::TestViewListener;

    void OnFail(const std::string& error) override;
    void OnDestroy() override;
};

}  // namespace game
