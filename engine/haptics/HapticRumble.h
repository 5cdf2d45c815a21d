#pragma once
// A rumble on the first haptic device SDL finds (a game controller), opened
// on first use; without one it does nothing.

namespace engine::haptic_rumble {

void Play(int durationMs);
// Closes the device and SDL's haptic subsystem.
void Close();

}  // namespace engine::haptic_rumble
