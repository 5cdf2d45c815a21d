/*
 * Caches one base material per kind in the static optionals and returns a copy from each getter. A
 * caller can therefore recolour or retexture its copy without touching the base.
 */
#include "slicing/visuals/MaterialManager.h"

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "geometry/settings/Dezera2RSettings.h"

namespace slicing {

namespace {

// A wrapper can exist without a material after a failed shader lookup. Testing both makes the next
// request try again.
bool Missing(const std::optional<MaterialWrapper>& base) {
    return !base || !base->material;
}

const MaterialWrapper& Base(std::optional<MaterialWrapper>& base, const std::string& shader) {
    if (Missing(base)) base.emplace(shader);
    return *base;
}

}  // namespace

MaterialWrapper MaterialManager::GetVertexLitCopy() {
    if (Missing(vertexLit)) {
        // The pipeline setting is read only while the base is being built; a later change does not
        // replace an existing base.
        const bool scriptable =
            Dezera2RSettings::GetRenderingPipeline() == Dezera2RSettings::RenderingPipeline::Scriptable;
        vertexLit.emplace(scriptable ? vertexLitShaderScriptable : vertexLitShaderBuiltIn);
        if (vertexLit->material)
            vertexLit->material->mainTexture = engine::Resources::Load<engine::Texture>(lineTexturePath);
    }
    return MaterialWrapper(*vertexLit);
}

MaterialWrapper MaterialManager::GetAdditiveCopy() {
    return MaterialWrapper(Base(additive, additiveShader));
}

MaterialWrapper MaterialManager::GetAlphaCopy() {
    return MaterialWrapper(Base(alpha, alphaShader));
}

MaterialWrapper MaterialManager::GetSpriteCopy() {
    return MaterialWrapper(Base(sprite, spriteShader));
}

}  // namespace slicing
