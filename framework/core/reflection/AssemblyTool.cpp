/*
 * Looks a type name up in widening steps, each tried only when the one before found nothing.
 */
#include "framework/core/reflection/AssemblyTool.h"

namespace Corvane {

const RecordType* AssemblyTool::SearchType(const std::string& className) {
    const RecordType* found = nullptr;
    if (const RecordModule* cached = cacheAssembly) found = cached->GetType(className);
    if (!found)
        if (const RecordModule* own = RecordRegistry::FindModule(kFrameworkModule))
            found = own->GetType(className);
    if (!found) {
        for (const RecordModule* module : RecordRegistry::Modules()) {
            found = module->GetType(className);
            // Comes before the break so that the game module is cached even when it holds the type
            // itself.
            if (module->Name() == cacheAssemblyName) cacheAssembly = module;
            if (found) break;
        }
    }
    return found;
}

}  // namespace Corvane
