#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName)
    : shader(std::move(shaderName)), blendMode(BlendModeForShader(shader)) {
    SetName(shader);
}

std::shared_ptr<Material> Material::CopyOf(const Material& other) {
    auto m = std::make_shared<Material>(other.shader);
    m->color = other.color;
    m->mainTexture = other.mainTexture;
    m->blendMode = other.blendMode;
    m->mainTextureScale = other.mainTextureScale;
    m->mainTextureOffset = other.mainTextureOffset;
    m->renderQueue = other.renderQueue;
    m->SetName(other.name() + " (Instance)");
    return m;
}

BlendMode Material::BlendModeForShader(const std::string& s) {
    if (s.find("Additive") != std::string::npos) return BlendMode::Additive;
    if (s.find("Vertex") != std::string::npos) return BlendMode::VertexColor;
    return BlendMode::Alpha;
}

}  // namespace engine
