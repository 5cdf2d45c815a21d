#pragma once
// The engine's shaders, found by name. Rendering goes through SDL2, so a
// shader is only a name that a material's blend mode follows; Find answers
// the built-in names and nothing else.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Shader {
public:
    explicit Shader(std::string shaderName, std::vector<std::string> propertyNames = {})
        : name(std::move(shaderName)), properties(std::move(propertyNames)) {}
    std::string name;
    // The float, colour and vector properties it declares.
    std::vector<std::string> properties;

    // The built-in shader of that name, or null.
    static std::shared_ptr<const Shader> Find(const std::string& name);
};

}  // namespace engine
