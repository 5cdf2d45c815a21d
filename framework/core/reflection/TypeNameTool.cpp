#include "framework/core/reflection/TypeNameTool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane {

std::string TypeNameTool::FullName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string TypeNameTool::Demangle(const char* symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : symbol;
}

std::size_t TypeNameTool::LastScope(std::string_view name) {
    std::size_t last = std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            last = i;
    }
    return last;
}

std::string TypeNameTool::ShortName(const std::type_info& type) {
    const std::string full = FullName(type);
    const std::size_t last = LastScope(full);
    return last == std::string::npos ? full : full.substr(last + 2);
}

}  // namespace Corvane
