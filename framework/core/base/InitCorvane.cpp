#include "framework/core/base/InitCorvane.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/TextTools.h"
#include "framework/core/text/StringTool.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {
constexpr const char* kStartUpText = "CorvaneAsset";
}  // namespace

std::string InitCorvane::InitCorvaneAsset() {
    // A missing text is no error: ask for the file first, as loading would log one.
    if (engine::Resources::ResolveFile(kStartUpText, {".txt", ".json", ".csv", ".bytes", ".xml"}).empty())
        return {};
    auto text = engine::Resources::Load<engine::TextAsset>(kStartUpText);
    if (!text) return {};
    const std::string uiDefineClass =
        StringTool::LineByKeyPair("UIDefineClass", engine::Split(text->text(), '\n'), '=');
    QvDebug::Log("InitCorvaneAsset");
    return uiDefineClass;
}

}  // namespace Corvane
