#pragma once
// An engine material owned by the slicing visuals (possibly absent when its
// shader was not found).

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace slicing {

class MaterialWrapper {
public:
    std::shared_ptr<engine::Material> material;

    // What LoadShader writes before the name it could not find.
    static inline std::string shaderNotFoundPrefix = "Slicing visuals: shader not found: ";

    MaterialWrapper() = default;
    // A new material copied from the other's, with its main texture.
    MaterialWrapper(const MaterialWrapper& other);
    MaterialWrapper& operator=(const MaterialWrapper& other);
    MaterialWrapper(MaterialWrapper&&) = default;
    MaterialWrapper& operator=(MaterialWrapper&&) = default;
    // A material of that shader, or none when no shader bears the name.
    explicit MaterialWrapper(const std::string& shaderName);

    // Nothing without a material.
    void SetColor(const engine::Color& color);
    void SetTexture(std::shared_ptr<engine::Texture> texture);

    // The engine's shader of that name; null and a log line when none.
    static std::shared_ptr<const engine::Shader> LoadShader(const std::string& path);
};

}  // namespace slicing
