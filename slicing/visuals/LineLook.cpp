/*
 * Pick returns either the shared black material or the renderer's own copy. It tints the latter on
 * each call, so a changed colour shows at the next line.
 */
#include "slicing/visuals/LineLook.h"

#include "slicing/visuals/MaterialManager.h"

namespace slicing {

MaterialWrapper& LineLook::Own(MaterialWrapper& own) {
    if (!own.material) own = MaterialManager::GetVertexLitCopy();
    return own;
}

MaterialWrapper& LineLook::Shared(std::optional<MaterialWrapper>& shared) {
    // A wrapper without a material counts as empty too; black is set only when the copy is made.
    if (!shared || !shared->material) {
        shared = MaterialManager::GetVertexLitCopy();
        shared->SetColor(engine::Color::Black());
    }
    return *shared;
}

MaterialWrapper& LineLook::Pick(bool customColor, const engine::Color& color, MaterialWrapper& own,
                                std::optional<MaterialWrapper>& shared) {
    if (!customColor) return Shared(shared);
    MaterialWrapper& m = Own(own);
    m.SetColor(color);
    return m;
}

}  // namespace slicing
