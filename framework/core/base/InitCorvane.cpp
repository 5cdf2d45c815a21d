#include "framework/core/base/InitCorvane.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/core/text/StringTool.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {
constexpr const char* kStartUpText = "CorvaneAsset";

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
}  // namespace

std::string InitCorvane::InitCorvaneAsset() {
    // A missing text is no error: ask for the file first, as loading would log one.
    if (engine::Resources::ResolveFile(kStartUpText, {".txt", ".json", ".csv", ".bytes", ".xml"}).empty())
        return {};
    auto text = engine::Resources::Load<engine::TextAsset>(kStartUpText);
    if (!text) return {};
    const std::string uiDefineClass =
        StringTool::LineByKeyPair("UIDefineClass", SplitLines(text->text()), '=');
    QvDebug::Log("InitCorvaneAsset");
    return uiDefineClass;
}

}  // namespace Corvane
