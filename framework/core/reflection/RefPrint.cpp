/*
 * Builds readable text about a record in one shared buffer and sends finished text to a
 * replaceable log. PrintClassInfo clears the buffer, lets the field visitors append to it and
 * writes it out in one piece; the other printing helpers only append, so their caller decides when
 * to clear and write. The dotted-path form skips the buffer and writes its single value directly.
 * Nested records are not followed from a field, only from the elements of a list, array or map.
 */
#include "framework/core/reflection/RefPrint.h"

#include <sstream>
#include <vector>

#include "engine/core/TextTools.h"
#include "framework/core/reflection/FieldValue.h"
#include "framework/core/tools/debug/EnginePrintLog.h"

namespace Corvane {
namespace {

// Chooses the form for the fields of the printed object itself; containers add a heading and then
// their elements.
class FieldPrinter : public RecordFieldVisitor {
public:
    void Field(const char* name, const FieldRef& ref) override {
        switch (ref.kind) {
            case FieldKind::List:
                if (ref.list->isArray) {
                    RefPrint::sb() += std::string("数组") + name + ":\n";
                    RefPrint::PrintAry(ref);
                } else {
                    RefPrint::sb() += std::string("集合") + name + ":\n";
                    RefPrint::PrintList(ref);
                }
                break;
            case FieldKind::Dictionary:
                RefPrint::sb() += std::string("字典") + name + ":\n";
                RefPrint::PrintDictionary(ref);
                break;
            case FieldKind::Record:
            case FieldKind::RecordRef:
                break;  // other classes are not printed
            default:
                RefPrint::sb() += FieldTypeName(ref) + "\t" + name + "\t" + FieldValue::Text(ref) + "\n";
        }
    }
};

// Used for the fields of an element: each gets one line whatever its kind. No further element walk
// starts from here, so records that refer to each other do not cause endless printing.
class FieldLiner : public RecordFieldVisitor {
public:
    void Field(const char* name, const FieldRef& ref) override {
        RefPrint::sb() += FieldTypeName(ref) + "\t" + name + "\t" + FieldValue::Text(ref) + "\n";
    }
};

class NameLister : public RecordFieldVisitor {
public:
    void Field(const char* name, const FieldRef&) override { Add(name); }
    static void Add(const std::string& name) { RefPrint::sb() += "method: " + name + "\n"; }
};

// The element's public field lines when it is a record; nothing otherwise.
void ElementFields(const FieldRef& e) {
    // A reference is resolved to its object; a null reference, like a scalar or a nested
    // container, adds no lines.
    void* obj = e.kind == FieldKind::Record      ? e.ptr
                : e.kind == FieldKind::RecordRef ? e.record->GetRef(e.ptr).get()
                                                 : nullptr;
    if (!obj) return;
    FieldLiner liner;
    e.record->Visit(obj, liner);
}

void Count(std::size_t n) {
    RefPrint::sb() += "个数:" + std::to_string(n) + "\n";
}

bool IsClass(FieldKind k) {
    return k == FieldKind::Record || k == FieldKind::RecordRef || k == FieldKind::List ||
           k == FieldKind::Dictionary;
}

// Calls f(type, part of obj) for the type and each of its bases, nearest first.
template <class F>
void EachType(const RecordType& type, void* obj, F f) {
    for (const RecordType* t = &type; t; t = t->BaseType()) {
        f(*t, obj);
        // The part is moved with the type that t still names, before the loop steps to the base,
        // so f gets a pointer that matches its type.
        if (t->BaseType()) obj = t->Upcast(obj);
    }
}

}  // namespace

// Returns the holder itself, so a caller can put in another log by assignment.
std::shared_ptr<PrintLog>& RefPrint::PrintTool() {
    static std::shared_ptr<PrintLog> tool = std::make_shared<EnginePrintLog>();
    return tool;
}

std::string& RefPrint::sb() {
    static std::string text;
    return text;
}

void RefPrint::Line(const std::string& text) {
    // Setting the tool to null turns printing off.
    if (PrintTool()) PrintTool()->WriteLine(text);
}

void RefPrint::PrintClassInfo(RecordObject obj) {
    if (!obj) {
        Line("print class of null");
        return;
    }
    // Text left by an earlier helper call would otherwise be printed ahead of this object.
    sb().clear();
    sb() += obj.type->Name() + "\n";
    PrintFields(*obj.type, obj.ptr);
    Line(sb());
}

void RefPrint::PrintClassInfo(RecordObject obj, const std::string& path) {
    const std::vector<std::string> parts = engine::Split(path, '.');
    RecordObject cur = obj;
    // For "inner.name", step 0 finds inner and moves cur into it; step 1 is the last part and
    // writes the text. A null reference on the way makes cur false and ends the loop.
    for (std::size_t i = 0; cur && i < parts.size(); ++i) {
        const FieldRef f = cur.type->FindField(cur.ptr, parts[i]);
        if (!f.ptr) break;
        if (i + 1 == parts.size()) {
            Line(FieldValue::Text(f));
            return;
        }
        // Only records can be stepped into; a path that goes on past a scalar, list or map ends in
        // the null message.
        if (f.kind == FieldKind::Record)
            cur = RecordObject{f.record, f.ptr};
        else if (f.kind == FieldKind::RecordRef)
            cur = RecordObject{f.record, f.record->GetRef(f.ptr).get()};
        else
            break;
    }
    Line("print class of null");
}

void RefPrint::PrintFields(const RecordType& type, void* obj) {
    FieldPrinter printer;
    type.Visit(obj, printer);
}

void RefPrint::PrintList(const FieldRef& list) {
    const std::size_t n = list.list->size(list.ptr);
    // Scalar elements add nothing, so a list of three numbers gives just the count line with 3.
    for (std::size_t i = 0; i < n; ++i) ElementFields(list.list->at(list.ptr, i));
    Count(n);
}

void RefPrint::PrintAry(const FieldRef& ary) {
    const std::size_t n = ary.list->size(ary.ptr);
    for (std::size_t i = 0; i < n; ++i) {
        const FieldRef e = ary.list->at(ary.ptr, i);
        const std::string typeName = FieldTypeName(e);
        // The test is on the name, so it also takes in a nested "String[]" or a record type with
        // "String" in its name. Other scalars get an extra tab before the line end.
        if (typeName.find("String") != std::string::npos)
            sb() += typeName + "\t" + FieldValue::Text(e) + "\n";
        else if (!IsClass(e.kind))
            sb() += typeName + "\t" + FieldValue::Text(e) + "\t\n";
        else
            ElementFields(e);
    }
    // This counts elements, not lines: null references are included although they printed nothing.
    Count(n);
}

void RefPrint::PrintDictionary(const FieldRef& map) {
    const auto entries = map.map->entries(map.ptr);
    for (const auto& [key, value] : entries) ElementFields(value);
    Count(entries.size());
}

// Fields come base first from Visit, while static fields, properties and methods come nearest type
// first. A name declared in both a type and its base is listed twice.
void RefPrint::PrintMemebers(const RecordType& type, void* obj) {
    NameLister lister;
    type.Visit(obj, lister);
    EachType(type, obj, [](const RecordType& t, void*) {
        for (const StaticFieldInfo& f : t.Members().staticFields)
            if (f.access == Access::Public) NameLister::Add(f.name);
        for (const PropertyInfo& p : t.Members().properties) NameLister::Add(p.name);
        for (const MethodInfo& m : t.Members().methods) NameLister::Add(m.name);
    });
}

void RefPrint::PrintProperties(const RecordType& type, void* obj) {
    EachType(type, obj, [](const RecordType& t, void* part) {
        // The getter belongs to the declaring type, so it is given that type's part and not the
        // whole object.
        for (const PropertyInfo& p : t.Members().properties) sb() += p.name + " " + p.text(part) + "\n";
    });
}

std::optional<FieldInfo> RefPrint::GetField(const RecordType& type, const std::string& typeName) {
    // Base fields come first, so an inherited field wins over an own one of the same type name.
    // The result describes the field only: its ptr is null.
    for (const FieldInfo& f : type.AllFields())
        if (FieldTypeName(f.prototype) == typeName) return f;
    return std::nullopt;
}

void RefPrint::ResetForTests() {
    // The log and the buffer last as long as the process, so both must be put back to keep one
    // test from affecting the next.
    PrintTool() = std::make_shared<EnginePrintLog>();
    sb().clear();
}

}  // namespace Corvane
