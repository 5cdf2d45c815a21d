#pragma once
// Class names of C++ types as the framework prints them.

#include <string>
#include <typeinfo>

namespace Corvane {

class TypeNameTool {
public:
    // The demangled name without namespace ("Corvane::UIMa" gives "UIMa").
    static std::string ShortName(const std::type_info& type);
    // The demangled name with its namespaces ("Corvane::UIMa").
    static std::string FullName(const std::type_info& type);
};

}  // namespace Corvane
