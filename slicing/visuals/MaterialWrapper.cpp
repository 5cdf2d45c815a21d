/*
 * Holds at most one engine material, and a failed shader lookup leaves it absent rather than
 * throwing. Copies get their own material but share the texture.
 */
#include "slicing/visuals/MaterialWrapper.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace slicing {

MaterialWrapper::MaterialWrapper(const MaterialWrapper& other) {
    // Copying an empty wrapper gives an empty wrapper.
    if (!other.material) return;
    material = engine::Material::CopyOf(*other.material);
    material->mainTexture = other.material->mainTexture;
}

MaterialWrapper& MaterialWrapper::operator=(const MaterialWrapper& other) {
    // The temporary makes the deep copy and is then moved in by the defaulted move assignment, so
    // this does not call itself.
    if (this != &other) *this = MaterialWrapper(other);
    return *this;
}

MaterialWrapper::MaterialWrapper(const std::string& shaderName) {
    if (auto shader = LoadShader(shaderName)) material = std::make_shared<engine::Material>(shader->name);
}

void MaterialWrapper::SetColor(const engine::Color& color) {
    if (material) material->color = color;
}

void MaterialWrapper::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (!material) {
        // Unlike SetColor, which ignores a missing material silently, this logs the dropped
        // texture.
        engine::Log::Error("Slicing visuals: texture set on a material that was not made");
        return;
    }
    material->mainTexture = std::move(texture);
}

std::shared_ptr<const engine::Shader> MaterialWrapper::LoadShader(const std::string& path) {
    auto shader = engine::Shader::Find(path);
    if (!shader) engine::Log::Error(shaderNotFoundPrefix + path);
    return shader;
}

}  // namespace slicing
