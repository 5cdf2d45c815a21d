#pragma once
// Finds a declared record type by name, module by module.

#include <atomic>
#include <string>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class AssemblyTool {
public:
    // The game's main module, once a search has passed it; none at start.
    static inline std::atomic<const RecordModule*> cacheAssembly{nullptr};
    static constexpr const char* cacheAssemblyName = "Game";

    // By full name ("Corvane.ItemBase" or "Corvane::ItemBase"), else by plain
    // name: in the cached game module, then in the framework's own module,
    // then in every module in declaration order (caching the game module on
    // the way); none when no module has that name.
    static const RecordType* SearchType(const std::string& className);

    static void ResetForTests() { cacheAssembly = nullptr; }
};

}  // namespace Corvane
