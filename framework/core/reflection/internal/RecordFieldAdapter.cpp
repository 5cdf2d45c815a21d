#include "framework/core/reflection/internal/RecordFieldAdapter.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "framework/core/reflection/RecordType.h"

namespace Corvane {

RecordFieldAdapter::RecordFieldAdapter(RecordFieldVisitor& out, const RecordType& type, void* obj)
    : out_(out), type_(type), begin_(static_cast<const char*>(obj)) {}

void RecordFieldAdapter::RecordList(const char* name, const engine::RecordListAccess& list) {
    if (const auto* d = dynamic_cast<const DescribedField*>(list.described))
        Emit(name, d->ref);
    else
        Refuse(name, "list of undeclared records");
}

void RecordFieldAdapter::Other(const char* name, const engine::OtherField& field) {
    if (const auto* d = dynamic_cast<const DescribedField*>(&field))
        Emit(name, d->ref);
    else
        Refuse(name, "foreign");
}

void RecordFieldAdapter::Emit(const char* name, FieldRef ref) {
    // The caller visits a real object: every field lies inside it.
    const auto at = reinterpret_cast<std::uintptr_t>(ref.ptr);
    const auto begin = reinterpret_cast<std::uintptr_t>(begin_);
    if (at < begin || at >= begin + type_.Size()) {
        Refuse(name, "copied (not stored in the record)");
        return;
    }
    for (const auto& [field, markers] : type_.Members().fieldMarkers)
        if (field == name) ref.markers = markers;
    out_.Field(name, ref);
}

void RecordFieldAdapter::Refuse(const char* name, const char* what) {
    engine::Log::Errorf("{}.{}: a {} field is not reachable by the record tools; left out", type_.FullName(),
                        name, what);
}

}  // namespace Corvane
