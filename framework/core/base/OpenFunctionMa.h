#pragma once
// The switch table of game functions.

#include <cstdint>
#include <vector>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

struct OpenFunctionPOD {
    std::int32_t type = 0;
    bool isOpen = false;
    void Fields(engine::FieldVisitor& f) {
        f.Field("type", type);
        f.Field("isOpen", isOpen);
    }
};
CORVANE_RECORD(OpenFunctionPOD)

class OpenFunctionMa {
public:
    static std::vector<OpenFunctionPOD>& dataList();

    // Whether a record of that type exists (its isOpen is not consulted).
    static bool IsOpen(std::int32_t type);
    // Sets isOpen on the first record of the type; an error line when none.
    static void SetFunctionState(std::int32_t type, bool isOpen);
    static void Add(const OpenFunctionPOD& record) { dataList().push_back(record); }
    static void Clear() { dataList().clear(); }
};

}  // namespace Corvane
