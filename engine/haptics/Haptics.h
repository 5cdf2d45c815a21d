#pragma once
// Short vibrations of the device. The desktop has no vibrator: each request
// is kept, with its time, in a bounded list that tests read, and written to
// the log at debug level; a game controller with rumble, when SDL finds
// one, rumbles for the length asked.

#include <deque>
#include <optional>

#include "engine/haptics/HapticTypes.h"

namespace engine {

struct HapticsRequest {
    int durationMs = 0;
    double time = 0;                  // real seconds since start-up when it was asked for
    std::optional<HapticTypes> type;  // set for a pattern (Haptic)
};

class Haptics {
public:
    // The length of a vibration asked for without one.
    static constexpr int kDefaultDurationMs = 10;
    // The requests kept; older ones are dropped first.
    static constexpr int kMaxRequests = 64;

    // A duration of zero or less is refused with a warning.
    static void Vibrate(int durationMs = kDefaultDurationMs);
    // A pattern, kept with its type and played as a vibration of the
    // pattern's length.
    static void Haptic(HapticTypes type);
    // The length a pattern is played with on the desktop.
    static int PatternDurationMs(HapticTypes type);
    // The support of Apple devices, held while some user holds it (counted);
    // the desktop only keeps the count.
    static void InitAppleSupport();
    static void ReleaseAppleSupport();
    static bool appleSupportActive();
    // Oldest first, at most kMaxRequests.
    static const std::deque<HapticsRequest>& Requests();
    // Forgets the requests and closes the controller (the engine's reset).
    static void ResetForTests();
};

}  // namespace engine
