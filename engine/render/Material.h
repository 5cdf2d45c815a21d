#pragma once
// A material: a shader name, a colour, a main texture and a blend mode.
// Renderers share a material unless they ask for their own copy.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Shader;

enum class BlendMode { Alpha, Additive, VertexColor };

class Material : public Asset {
public:
    static constexpr const char* kAssetType = "Material";

    explicit Material(std::string shaderName = "Sprites/Default");
    // A copy with its own settings (the engine's `new Material(other)`).
    static std::shared_ptr<Material> CopyOf(const Material& other);

    std::string shader;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    BlendMode blendMode = BlendMode::Alpha;
    Vector2 mainTextureScale{1.0f, 1.0f};
    Vector2 mainTextureOffset{0.0f, 0.0f};
    int renderQueue = 3000;

    // Named properties: "_Color" is `color`; the others are those its
    // shaders declared and those set.
    bool HasProperty(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;  // 0 when unset
    void SetColor(const std::string& name, const Color& value);
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(const std::string& name) const;
    // A clipping shader (its name ends in "_Clip") keeps drawing inside the
    // world rectangle "_MinX", "_MinY", "_MaxX", "_MaxY"; none otherwise.
    std::optional<Rect> ClipRect() const;
    // Switches to `s`, declaring its properties (set values stay).
    void SetShader(const Shader& s);

    // Picks the blend mode a shader name implies ("Additive" in the name,
    // "Vertex" for vertex colour, otherwise alpha).
    static BlendMode BlendModeForShader(const std::string& shaderName);

private:
    std::map<std::string, Vector4> properties_;  // floats in x
};

}  // namespace engine
