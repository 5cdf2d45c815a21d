#pragma once
// The engine's own process-wide registries, put back at their start by the
// engine's reset, after every subsystem's state.

namespace engine {

// Closes the preferences store and the fonts, empties the asset cache,
// gives the layers and the sorting layers their built-in names again and
// forgets the haptics requests.
void ResetRegistries();

}  // namespace engine
