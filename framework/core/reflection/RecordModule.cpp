/*
 * Finds a record type within one module in two passes, so a full-name match anywhere beats an
 * earlier type with that plain name.
 */
#include "framework/core/reflection/RecordModule.h"

#include "framework/core/reflection/RecordType.h"

namespace Corvane {

const RecordType* RecordModule::GetType(const std::string& className) const {
    const std::string fullName = RecordType::NormalisedFullName(className);
    for (const RecordType* t : types_)
        if (t->FullName() == fullName) return t;
    for (const RecordType* t : types_)
        if (t->Name() == className) return t;
    return nullptr;
}

}  // namespace Corvane
