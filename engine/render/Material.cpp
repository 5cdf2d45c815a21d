/*
 * Holds a material's settings and its named properties. Values other than "_Color" sit in one map
 * as four-component vectors, and the float and colour accessors convert to and from that form. The
 * shader's name also decides the blend mode and whether a clip rectangle applies.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

// The blend mode reads the member, not the moved-from parameter; this works because `shader` is
// declared before `blendMode`.
Material::Material(std::string shaderName)
    : shader(std::move(shaderName)), blendMode(BlendModeForShader(shader)) {
    SetName(shader);
}

// The constructor derives a blend mode from the shader name, so the source's own is copied over it
// afterwards. The property map is duplicated, while the texture stays shared.
std::shared_ptr<Material> Material::CopyOf(const Material& other) {
    auto m = std::make_shared<Material>(other.shader);
    m->color = other.color;
    m->mainTexture = other.mainTexture;
    m->blendMode = other.blendMode;
    m->mainTextureScale = other.mainTextureScale;
    m->mainTextureOffset = other.mainTextureOffset;
    m->renderQueue = other.renderQueue;
    m->properties_ = other.properties_;
    m->SetName(other.name() + " (Instance)");
    return m;
}

namespace {
constexpr const char* kColor = "_Color";
}

bool Material::HasProperty(const std::string& name) const {
    return name == kColor || properties_.contains(name);
}

void Material::SetFloat(const std::string& name, float value) {
    // Overwrites all four components, so a vector set earlier under this name loses its y, z and
    // w.
    properties_[name] = Vector4(value, 0.0f, 0.0f, 0.0f);
}

float Material::GetFloat(const std::string& name) const {
    return GetVector(name).x;
}

void Material::SetColor(const std::string& name, const Color& value) {
    if (name == kColor)
        color = value;
    else
        properties_[name] = Vector4(value.r, value.g, value.b, value.a);
}

Color Material::GetColor(const std::string& name) const {
    if (name == kColor) return color;
    const Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    if (name == kColor)
        color = {value.x, value.y, value.z, value.w};
    else
        properties_[name] = value;
}

Vector4 Material::GetVector(const std::string& name) const {
    if (name == kColor) return {color.r, color.g, color.b, color.a};
    // Looks up without inserting; a missing name reads as zeros, which GetColor returns as
    // transparent black.
    auto it = properties_.find(name);
    return it == properties_.end() ? Vector4(0.0f) : it->second;
}

std::optional<Rect> Material::ClipRect() const {
    constexpr std::string_view kClipSuffix = "_Clip";
    if (!shader.ends_with(kClipSuffix) || !HasProperty("_MinX")) return std::nullopt;
    return Rect::MinMaxRect(GetFloat("_MinX"), GetFloat("_MinY"), GetFloat("_MaxX"), GetFloat("_MaxY"));
}

void Material::SetShader(const Shader& s) {
    shader = s.name;
    // Replaces any blend mode set by hand.
    blendMode = BlendModeForShader(shader);
    for (const std::string& p : s.properties)
        if (p != kColor) properties_.try_emplace(p, Vector4(0.0f));
}

BlendMode Material::BlendModeForShader(const std::string& s) {
    // Tested first, so a name holding both words is additive.
    if (s.find("Additive") != std::string::npos) return BlendMode::Additive;
    if (s.find("Vertex") != std::string::npos) return BlendMode::VertexColor;
    return BlendMode::Alpha;
}

}  // namespace engine
