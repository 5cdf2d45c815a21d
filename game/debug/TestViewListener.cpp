/*
 * Writes one info line per life event, tagged with the listener's name. TestDailyTaskListener
 * calls two of these methods before its own reaction, so the log line comes first.
 */
#include "game/debug/TestViewListener.h"

#include "engine/core/Log.h"

namespace game {

void TestViewListener::OnShow() {
    engine::Log::Infof("{} shown", name);
}

void TestViewListener::OnOpen() {
    engine::Log::Infof("{} opened", name);
}

void TestViewListener::OnFail(const std::string& error) {
    engine::Log::Infof("{} failed to open: {}", name, error);
}

void TestViewListener::OnHide() {
    engine::Log::Infof("{} hidden", name);
}

void TestViewListener::OnDestroy() {
    engine::Log::Infof("{} destroyed", name);
}

}  // namespace game
