/*
 * Changes a renderer's shared material list, either whole or by appending; a null renderer is
 * logged and nothing changes.
 */
#include "framework/core/tools/render/MeshRenderTool.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace Corvane {

void MeshRenderTool::Replace(engine::MeshRenderer* renderer, const Materials& applyMaterial) {
    if (!renderer) {
        engine::Log::Error("MeshRenderTool.Replace: no mesh renderer");
        return;
    }
    renderer->SetSharedMaterials(applyMaterial);
}

void MeshRenderTool::IncreaseMaterial(engine::MeshRenderer* renderer, const Materials& applyMaterial) {
    if (!renderer) {
        engine::Log::Error("MeshRenderTool.IncreaseMaterial: no mesh renderer");
        return;
    }
    // Works on a copy, so applyMaterial may even be the renderer's own list. Materials already
    // present are not filtered out: appending the same list twice adds it twice.
    Materials list = renderer->sharedMaterials();
    list.insert(list.end(), applyMaterial.begin(), applyMaterial.end());
    renderer->SetSharedMaterials(std::move(list));
}

}  // namespace Corvane
