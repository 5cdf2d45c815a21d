/*
 * Builds a readable call stack: BuildStackTrace collects up to 64 frame addresses, dladdr looks up
 * a symbol for each, and SplitSymbol cuts the demangled name into type and method.
 */
#include "framework/core/tools/debug/QvDebug.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "framework/core/reflection/TypeNameTool.h"

namespace Corvane {
namespace {

// Splits a demangled "ns::Type::Method(args)" into type and method.
void SplitSymbol(const std::string& full, std::string& type, std::string& method) {
    std::string name = full;
    // Counts open angle brackets so that a parenthesis in a template argument does not end the
    // name: "B<void (int)>::Run(int)" is cut to "B<void (int)>::Run".
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (name[i] == '(' && depth == 0) {
            name.resize(i);
            break;
        }
    }
    const std::size_t split = TypeNameTool::LastScope(name);
    if (split == std::string::npos) {
        type.clear();
        method = name;
    } else {
        type = name.substr(0, split);
        method = name.substr(split + 2);
    }
}

}  // namespace

std::string QvDebug::BuildStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::string out;
    int index = 0;
    // Frame 0 is this function. With skipFrames 1 and five frames, frames 2 to 4 are printed as 0
    // to 2.
    for (int i = 1 + skipFrames; i < count; ++i, ++index) {
        // The question marks stay when dladdr finds no symbol name for the frame.
        std::string type = "?";
        std::string method = "?";
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_sname)
            SplitSymbol(TypeNameTool::Demangle(info.dli_sname), type, method);
        out += fmt::format("[CALL STACK][{}]: {}.{}\n", index, type, method);
    }
    return out;
}

}  // namespace Corvane
