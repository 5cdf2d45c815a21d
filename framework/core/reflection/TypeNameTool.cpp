#include "framework/core/reflection/TypeNameTool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane {

std::string TypeNameTool::FullName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string TypeNameTool::ShortName(const std::type_info& type) {
    const std::string full = FullName(type);
    // The last "::" outside template arguments starts the plain name.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Corvane
