/*
 * Asks the engine's haptics for a vibration of one fixed length and lists the durations of the
 * requests held there.
 */
#include "game/flow/Vibration.h"

#include "engine/haptics/Haptics.h"

namespace game {

void Vibration::Vibrate() {
    engine::Haptics::Vibrate(kVibrateMs);
}

std::vector<int> Vibration::Requests() {
    std::vector<int> lengths;
    for (const engine::HapticsRequest& r : engine::Haptics::Requests()) lengths.push_back(r.durationMs);
    return lengths;
}

}  // namespace game
