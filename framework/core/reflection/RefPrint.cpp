#include "framework/core/reflection/RefPrint.h"

#include <sstream>
#include <vector>

#include "framework/core/reflection/FieldValue.h"
#include "framework/core/tools/EnginePrintLog.h"

namespace Corvane {
namespace {

class FieldPrinter : public RecordFieldVisitor {
public:
    void Field(const char* name, const FieldRef& ref) override {
        switch (ref.kind) {
            case FieldKind::List:
                RefPrint::sb() += std::string("集合") + name + ":\n";
                RefPrint::PrintList(ref);
                break;
            case FieldKind::Record:
            case FieldKind::RecordRef:
                break;  // other classes are not printed
            default:
                RefPrint::sb() += FieldTypeName(ref) + "\t" + name + "\t" + FieldValue::Text(ref) + "\n";
        }
    }
};

class FieldLiner : public RecordFieldVisitor {
public:
    void Field(const char* name, const FieldRef& ref) override {
        RefPrint::sb() += FieldTypeName(ref) + "\t" + name + "\t" + FieldValue::Text(ref) + "\n";
    }
};

class NameLister : public RecordFieldVisitor {
public:
    void Field(const char* name, const FieldRef&) override {
        RefPrint::sb() += std::string("method: ") + name + "\n";
    }
};

}  // namespace

std::shared_ptr<PrintLog>& RefPrint::PrintTool() {
    static std::shared_ptr<PrintLog> tool = std::make_shared<EnginePrintLog>();
    return tool;
}

std::string& RefPrint::sb() {
    static std::string text;
    return text;
}

void RefPrint::Line(const std::string& text) {
    if (PrintTool()) PrintTool()->WriteLine(text);
}

void RefPrint::PrintClassInfo(RecordObject obj) {
    if (!obj) {
        Line("print class of null");
        return;
    }
    sb().clear();
    sb() += obj.type->Name() + "\n";
    PrintFields(*obj.type, obj.ptr);
    Line(sb());
}

void RefPrint::PrintClassInfo(RecordObject obj, const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    RecordObject cur = obj;
    for (std::size_t i = 0; cur && i < parts.size(); ++i) {
        const FieldRef f = cur.type->FindField(cur.ptr, parts[i]);
        if (!f.ptr) break;
        if (i + 1 == parts.size()) {
            Line(FieldValue::Text(f));
            return;
        }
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
    for (std::size_t i = 0; i < n; ++i) {
        const FieldRef e = list.list->at(list.ptr, i);
        void* obj = e.kind == FieldKind::Record      ? e.ptr
                    : e.kind == FieldKind::RecordRef ? e.record->GetRef(e.ptr).get()
                                                     : nullptr;
        if (!obj) continue;  // elements without fields add nothing
        FieldLiner liner;
        e.record->Visit(obj, liner);
    }
    sb() += "个数:" + std::to_string(n) + "\n";
}

void RefPrint::PrintMemebers(const RecordType& type, void* obj) {
    NameLister lister;
    type.Visit(obj, lister);
}

std::optional<FieldInfo> RefPrint::GetField(const RecordType& type, const std::string& typeName) {
    for (const FieldInfo& f : type.AllFields())
        if (FieldTypeName(f.prototype) == typeName) return f;
    return std::nullopt;
}

void RefPrint::ResetForTests() {
    PrintTool() = std::make_shared<EnginePrintLog>();
    sb().clear();
}

}  // namespace Corvane
