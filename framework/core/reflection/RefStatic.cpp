#include "framework/core/reflection/RefStatic.h"

#include "framework/core/reflection/RecordType.h"

namespace Corvane {
namespace {

class OwnFieldFinder : public RecordFieldVisitor {
public:
    explicit OwnFieldFinder(const std::string& name) : name_(name) {}
    void Field(const char* name, const FieldRef& ref) override {
        if (!found.ptr && name_ == name) found = ref;
    }
    FieldRef found;

private:
    const std::string& name_;
};

// The object's part of the given base type.
void* Upcast(RecordObject t, const RecordType* to) {
    RecordObject cur = t;
    while (cur.type != to && cur.type) {
        const RecordType* base = cur.type->BaseType();
        if (!base) return nullptr;
        cur = RecordObject{base, cur.type->Upcast(cur.ptr)};
    }
    return cur.ptr;
}

}  // namespace

FieldRef RefStatic::SearchField(RecordObject t, const std::string& name, bool parentSearch) {
    if (!t) return {};
    for (const RecordType* type = t.type; type; type = parentSearch ? type->BaseType() : nullptr) {
        OwnFieldFinder finder(name);
        type->VisitOwn(Upcast(t, type), finder);
        if (finder.found.ptr) return finder.found;
    }
    return {};
}

std::optional<LooseValue> RefStatic::RefGetFieldVal(RecordObject t, const std::string& name, bool searchUp) {
    const FieldRef f = SearchField(t, name, searchUp);
    if (!f.ptr) return std::nullopt;
    return FieldValue::Read(f);
}

FieldRef RefStatic::RefSetFieldVal(RecordObject t, const std::string& name, const LooseValue& val,
                                   bool searchUp) {
    const FieldRef f = SearchField(t, name, searchUp);
    if (f.ptr) FieldValue::Store(f, val);
    return f;
}

}  // namespace Corvane
