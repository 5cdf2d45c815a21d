#include "engine/haptics/Haptics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/haptics/HapticRumble.h"

namespace engine {
namespace {

std::deque<HapticsRequest>& Kept() {
    static std::deque<HapticsRequest> requests;
    return requests;
}

}  // namespace

void Haptics::Vibrate(int durationMs) {
    if (durationMs <= 0) {
        Log::Warningf("Haptics: a vibration of {} ms is refused", durationMs);
        return;
    }
    auto& kept = Kept();
    if (kept.size() >= static_cast<std::size_t>(kMaxRequests)) kept.pop_front();
    kept.push_back({durationMs, Time::realtimeSinceStartupAsDouble()});
    Log::Debugf("Haptics: vibrate {} ms", durationMs);
    haptic_rumble::Play(durationMs);
}

const std::deque<HapticsRequest>& Haptics::Requests() {
    return Kept();
}

void Haptics::ResetForTests() {
    Kept().clear();
    haptic_rumble::Close();
}

}  // namespace engine
