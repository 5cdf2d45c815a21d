#pragma once
// The engine's shaders, found by name. Rendering goes through SDL2, so a
// shader is only a name that a material's blend mode follows; Find answers
// the built-in names and nothing else.

#include <memory>
#include <string>

namespace engine {

class Shader {
public:
    explicit Shader(std::string shaderName) : name(std::move(shaderName)) {}
    std::string name;

    // The built-in shader of that name, or null.
    static std::shared_ptr<const Shader> Find(const std::string& name);
};

}  // namespace engine
