#pragma once
// Finds a declared record type by name.

#include <string>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class AssemblyTool {
public:
    // By full name ("Corvane.ItemBase" or "Corvane::ItemBase"), then by plain
    // name; none when no declared record has that name.
    static const RecordType* SearchType(const std::string& className);
};

}  // namespace Corvane
