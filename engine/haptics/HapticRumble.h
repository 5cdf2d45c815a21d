#pragma once
// A rumble on the first haptic device SDL finds (a game controller); without
// one it does nothing. The device is looked for on a thread, started by
// Prepare or the first Play, so that no frame waits for the search.

namespace engine::haptic_rumble {

// Starts the search for the device, once; returns at once.
void Prepare();
// Rumbles for `durationMs`; asked for during the search, it plays when the
// device opens.
void Play(int durationMs);
// Whether the search has finished.
bool Ready();
// Waits for the search, then closes the device and SDL's haptic subsystem.
void Close();

}  // namespace engine::haptic_rumble
