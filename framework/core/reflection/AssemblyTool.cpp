#include "framework/core/reflection/AssemblyTool.h"

namespace Corvane {

const RecordType* AssemblyTool::SearchType(const std::string& className) {
    if (const RecordType* t = RecordRegistry::FindByFullName(className)) return t;
    return RecordRegistry::FindByName(className);
}

}  // namespace Corvane
