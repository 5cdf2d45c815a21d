#pragma once
// The framework's one reset: every process-wide registry of the framework
// back at its start. The engine's reset (between tests) calls it.

namespace Corvane {

void ResetFramework();

// Adds a singleton slot for ResetFramework to empty (once, however often it
// is added).
void AddSingletonSlot(void (*emptySlot)());

}  // namespace Corvane
