#include "framework/core/base/InitCorvane.h"

#include "engine/assets/Resources.h"
#include "framework/core/tools/QvDebug.h"

namespace Corvane {
namespace {
constexpr const char* kStartUpText = "CorvaneAsset";
}  // namespace

void InitCorvane::InitCorvaneAsset() {
    // A missing text is no error: ask for the file, as loading would log one.
    if (engine::Resources::ResolveFile(kStartUpText, {".txt", ".json", ".csv", ".bytes", ".xml"}).empty())
        return;
    QvDebug::Log("InitCorvaneAsset");
}

}  // namespace Corvane
