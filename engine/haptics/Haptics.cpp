/*
 * Turns vibration and pattern requests into an entry in a bounded history, a debug log line and a
 * rumble. Patterns are first mapped to a duration, after which both kinds take the same path. The
 * history and the Apple support count are process-wide and are not locked here.
 */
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

int& AppleSupportUsers() {
    static int users = 0;
    return users;
}

void Keep(HapticsRequest request) {
    auto& kept = Kept();
    // Dropping before adding holds the limit: the 65th request pushes out the first.
    if (kept.size() >= static_cast<std::size_t>(Haptics::kMaxRequests)) kept.pop_front();
    kept.push_back(request);
}

}  // namespace

void Haptics::Vibrate(int durationMs) {
    // HapticRumble casts the duration to an unsigned type, where -1 would become a rumble of
    // 4294967295 ms.
    if (durationMs <= 0) {
        Log::Warningf("Haptics: a vibration of {} ms is refused", durationMs);
        return;
    }
    // Recorded before playing, so the request is kept whether or not a device is found.
    Keep({durationMs, Time::realtimeSinceStartupAsDouble(), std::nullopt});
    Log::Debugf("Haptics: vibrate {} ms", durationMs);
    haptic_rumble::Play(durationMs);
}

int Haptics::PatternDurationMs(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return 5;
        case HapticTypes::Success:
            return 15;
        case HapticTypes::Warning:
            return 20;
        case HapticTypes::Failure:
            return 25;
        case HapticTypes::LightImpact:
            return 10;
        case HapticTypes::MediumImpact:
            return 20;
        case HapticTypes::HeavyImpact:
            return 30;
    }
    // Reached by a value cast from a number outside the enum.
    return kDefaultDurationMs;
}

void Haptics::Haptic(HapticTypes type) {
    const int durationMs = PatternDurationMs(type);
    Keep({durationMs, Time::realtimeSinceStartupAsDouble(), type});
    Log::Debugf("Haptics: pattern {} ({} ms)", static_cast<int>(type), durationMs);
    haptic_rumble::Play(durationMs);
}

void Haptics::InitAppleSupport() {
    ++AppleSupportUsers();
}

void Haptics::ReleaseAppleSupport() {
    // Stopping at zero keeps an extra release from cancelling a later InitAppleSupport.
    if (AppleSupportUsers() == 0) {
        Log::Warning("Haptics: the Apple support is released more often than it was asked for");
        return;
    }
    --AppleSupportUsers();
}

bool Haptics::appleSupportActive() {
    return AppleSupportUsers() > 0;
}

const std::deque<HapticsRequest>& Haptics::Requests() {
    // This is the live list, so later requests change what the caller sees.
    return Kept();
}

void Haptics::ResetForTests() {
    Kept().clear();
    AppleSupportUsers() = 0;
    haptic_rumble::Close();
}

}  // namespace engine
