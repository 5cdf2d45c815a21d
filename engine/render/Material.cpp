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
    m->floats_ = other.floats_;
    m->vectors_ = other.vectors_;
    m->SetName(other.name() + " (Instance)");
    return m;
}

BlendMode Material::BlendModeForShader(const std::string& s) {
    if (s.find("Additive") != std::string::npos) return BlendMode::Additive;
    if (s.find("Vertex") != std::string::npos) return BlendMode::VertexColor;
    return BlendMode::Alpha;
}

float Material::GetFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    const auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4(0.0f) : it->second;
}

}  // namespace engine
