#pragma once
// Prints the fields of declared records as text, through PrintTool.

#include <memory>
#include <optional>
#include <string>

#include "framework/core/reflection/RecordRegistry.h"
#include "framework/core/tools/debug/PrintLog.h"

namespace Corvane {

class RefPrint {
public:
    // Where printed text goes (an EnginePrintLog at start).
    static std::shared_ptr<PrintLog>& PrintTool();
    // The text being built (one per process; meant for one thread).
    static std::string& sb();

    // The class name, then one line per field; written as one text.
    // "print class of null" for none.
    static void PrintClassInfo(RecordObject obj);
    template <class T>
    static void PrintClassInfo(T* obj) {
        if (!obj) return PrintClassInfo(RecordObject{});
        PrintClassInfo(ObjectOf(*obj));
    }
    // Writes the text of the value at a dotted field path ("inner.name").
    static void PrintClassInfo(RecordObject obj, const std::string& path);

    // The field lines of the object; lists, arrays and maps as their elements.
    static void PrintFields(const RecordType& type, void* obj);
    // The public field lines of each record element, then "个数:" and the
    // count. An array also prints texts and numbers by their type name.
    static void PrintList(const FieldRef& list);
    static void PrintAry(const FieldRef& ary);
    // As PrintList over the map's values (the keys are not printed).
    static void PrintDictionary(const FieldRef& map);
    // "method: " and the name of every public member; "name value" for every
    // public property. Both add to sb only.
    static void PrintMemebers(const RecordType& type, void* obj);
    static void PrintProperties(const RecordType& type, void* obj);
    // The first field whose type's short name is `typeName`.
    static std::optional<FieldInfo> GetField(const RecordType& type, const std::string& typeName);

    static void ResetForTests();

private:
    static void Line(const std::string& text);
};

}  // namespace Corvane
