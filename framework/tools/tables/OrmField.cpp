#include "framework/tools/tables/OrmField.h"

namespace Corvane {
namespace {

template <class T>
T& At(const FieldRef& ref) {
    return *static_cast<T*>(ref.ptr);
}

// A field the reflection describes, by its kind; a kind the tables have no
// converter for gets an empty slot.
OrmSlot SlotOfRef(const FieldRef& ref) {
    switch (ref.kind) {
        case FieldKind::Bool:
            return orm_detail::SlotOf(At<bool>(ref));
        case FieldKind::Int16:
            return orm_detail::SlotOf(At<std::int16_t>(ref));
        case FieldKind::Int32:
            return orm_detail::SlotOf(At<std::int32_t>(ref));
        case FieldKind::Int64:
            return orm_detail::SlotOf(At<std::int64_t>(ref));
        case FieldKind::UInt8:
            return orm_detail::SlotOf(At<std::uint8_t>(ref));
        case FieldKind::UInt16:
            return orm_detail::SlotOf(At<std::uint16_t>(ref));
        case FieldKind::UInt32:
            return orm_detail::SlotOf(At<std::uint32_t>(ref));
        case FieldKind::Float:
            return orm_detail::SlotOf(At<float>(ref));
        case FieldKind::Double:
            return orm_detail::SlotOf(At<double>(ref));
        case FieldKind::String:
            return orm_detail::SlotOf(At<std::string>(ref));
        case FieldKind::List:
            if (!ref.list->isArray) {
                switch (ref.list->prototype().kind) {
                    case FieldKind::Int16:
                        return orm_detail::SlotOf(At<std::vector<std::int16_t>>(ref));
                    case FieldKind::Int64:
                        return orm_detail::SlotOf(At<std::vector<std::int64_t>>(ref));
                    case FieldKind::UInt8:
                        return orm_detail::SlotOf(At<std::vector<std::uint8_t>>(ref));
                    case FieldKind::UInt16:
                        return orm_detail::SlotOf(At<std::vector<std::uint16_t>>(ref));
                    case FieldKind::UInt32:
                        return orm_detail::SlotOf(At<std::vector<std::uint32_t>>(ref));
                    default:
                        break;
                }
            }
            return OrmSlot{true, {}, {}};
        default:
            return OrmSlot{};
    }
}

}  // namespace

void OrmSlotVisitor::RecordList(const char* name, const engine::RecordListAccess& list) {
    Slot(name, OrmSlot{true, {}, [&list](TableBinaryReader&) { list.resize(0); }});
}

void OrmSlotVisitor::Other(const char* name, const engine::OtherField& field) {
    if (const auto* own = dynamic_cast<const OrmValueField*>(&field))
        Slot(name, own->slot);
    else if (const auto* described = dynamic_cast<const DescribedField*>(&field))
        Slot(name, SlotOfRef(described->ref));
    else
        Slot(name, OrmSlot{});
}

}  // namespace Corvane
