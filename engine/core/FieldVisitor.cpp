/*
 * Logs the field's name as an error and leaves its value untouched.
 */
#include "engine/core/FieldVisitor.h"

#include "engine/core/Log.h"

namespace engine {

void FieldVisitor::Other(const char* name, const OtherField&) {
    Log::Errorf("field '{}': its type cannot be read or written here; left as it is", name);
}

}  // namespace engine
