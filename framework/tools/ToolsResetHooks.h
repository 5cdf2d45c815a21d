#pragma once
// The tool set's one reset: every process-wide value of framework/tools
// back at its start. The engine's reset (between tests) calls it.

namespace Corvane {

void ResetFrameworkTools();

}  // namespace Corvane
