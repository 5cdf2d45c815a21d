#pragma once
// Class names of C++ types as the framework prints them.

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Corvane {

class TypeNameTool {
public:
    // The demangled name without namespace ("Corvane::UIMa" gives "UIMa").
    static std::string ShortName(const std::type_info& type);
    // The demangled name with its namespaces ("Corvane::UIMa").
    static std::string FullName(const std::type_info& type);
    // A mangled symbol demangled; the symbol itself when it is not mangled.
    static std::string Demangle(const char* symbol);
    // Where the last "::" outside template arguments starts; npos for none.
    static std::size_t LastScope(std::string_view name);
};

}  // namespace Corvane
