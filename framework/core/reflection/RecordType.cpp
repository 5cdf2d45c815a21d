/*
 * Walks the fields of an object whose type is described at run time, and names, lists and finds
 * those fields. Visit climbs to the root base first and then works back down, handing each type
 * its own part of the object; VisitOwn runs that type's field routine through an adapter. Listing
 * and finding are small visitors on this walk. A type's own field list is made once, from a sample
 * object, and then kept.
 */
#include "framework/core/reflection/RecordType.h"

#include "framework/core/reflection/internal/RecordFieldAdapter.h"

namespace Corvane {
namespace {

// Collects names and prototypes of fields.
class FieldLister : public RecordFieldVisitor {
public:
    FieldLister(std::vector<FieldInfo>& out, const RecordType* type) : out_(out), type_(type) {}
    void Field(const char* name, const FieldRef& ref) override {
        FieldRef proto = ref;
        // The sample object is gone once OwnFields returns, so its address must not stay in the
        // stored prototype.
        proto.ptr = nullptr;
        out_.push_back(FieldInfo{name, proto, type_});
    }

private:
    std::vector<FieldInfo>& out_;
    const RecordType* type_;
};

class FieldFinder : public RecordFieldVisitor {
public:
    explicit FieldFinder(const std::string& name) : name_(name) {}
    void Field(const char* name, const FieldRef& ref) override {
        // The first match wins and the walk starts at the root, so a base field hides a derived
        // field of the same name.
        if (!found.ptr && name_ == name) found = ref;
    }
    FieldRef found;

private:
    const std::string& name_;
};

}  // namespace

std::string FieldTypeName(const FieldRef& ref) {
    switch (ref.kind) {
        case FieldKind::Bool:
            return "Boolean";
        case FieldKind::Int16:
            return "Int16";
        case FieldKind::Int32:
            return "Int32";
        case FieldKind::Int64:
            return "Int64";
        case FieldKind::UInt8:
            return "Byte";
        case FieldKind::UInt16:
            return "UInt16";
        case FieldKind::UInt32:
            return "UInt32";
        case FieldKind::Float:
            return "Single";
        case FieldKind::Double:
            return "Double";
        case FieldKind::String:
            return "String";
        case FieldKind::Vector3:
            return "Vector3";
        case FieldKind::Record:
        case FieldKind::RecordRef:
            return ref.record ? ref.record->Name() : "Object";
        case FieldKind::List:
            // An array is named after its element, recursively: an array of Int32 arrays gives
            // "Int32[][]". Other lists get one name whatever they hold.
            return ref.list->isArray ? FieldTypeName(ref.list->prototype()) + "[]" : "List`1";
        case FieldKind::Dictionary:
            return "Dictionary`2";
    }
    return "Object";
}

RecordType::RecordType(std::string fullName, std::type_index cppType, const RecordType* base, Ops ops,
                       std::string module, TypeMembers members)
    : fullName_(std::move(fullName)),
      cppType_(cppType),
      base_(base),
      ops_(ops),
      module_(std::move(module)),
      members_(std::move(members)) {
    // Reads the member, since the parameter has been moved from. For "Corvane::ItemBase" the
    // separator is at 7, so the name starts at 9: "ItemBase".
    const auto pos = fullName_.rfind("::");
    name_ = pos == std::string::npos ? fullName_ : fullName_.substr(pos + 2);
}

std::string RecordType::NormalisedFullName(const std::string& fullName) {
    std::string out;
    for (char c : fullName) {
        if (c == '.')
            out += "::";
        else
            out += c;
    }
    return out;
}

bool RecordType::IsSubclassOf(const RecordType& other) const {
    // Types are compared by address, so both sides must be the same registered description, not an
    // equal copy.
    for (const RecordType* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

void RecordType::Visit(void* obj, RecordFieldVisitor& v) const {
    // The base's field routine expects a pointer to the base part, which may differ from the
    // derived address.
    if (base_) base_->Visit(ops_.upcast(obj), v);
    VisitOwn(obj, v);
}

void RecordType::VisitOwn(void* obj, RecordFieldVisitor& v) const {
    RecordFieldAdapter adapter(v, *this, obj);
    ops_.visitOwn(obj, adapter);
}

const std::vector<FieldInfo>& RecordType::OwnFields() const {
    // The first call fills the mutable cache, although the method is const; later calls return the
    // same vector.
    if (!fieldsListed_) {
        fieldsListed_ = true;
        auto sample = Create();
        FieldLister lister(ownFields_, this);
        VisitOwn(sample.get(), lister);
    }
    return ownFields_;
}

std::vector<FieldInfo> RecordType::AllFields() const {
    std::vector<FieldInfo> out = base_ ? base_->AllFields() : std::vector<FieldInfo>{};
    const auto& own = OwnFields();
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

FieldRef RecordType::FindField(void* obj, const std::string& name) const {
    FieldFinder finder(name);
    Visit(obj, finder);
    return finder.found;
}

}  // namespace Corvane
