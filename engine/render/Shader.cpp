/*
 * Answers shader lookups from a fixed list of names, matched exactly and with regard to case.
 */
#include "engine/render/Shader.h"

#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr std::array<std::string_view, 7> kBuiltInShaders{
    "Sprites/Default",
    "Unlit/Texture",
    "Unlit/Color",
    "Legacy Shaders/VertexLit",
    "Legacy Shaders/Particles/Additive",
    "Legacy Shaders/Particles/Alpha Blended",
    "Universal Render Pipeline/Unlit",
};

}  // namespace

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    // A match builds a new Shader, so two lookups of one name give different pointers; compare
    // names instead.
    for (std::string_view s : kBuiltInShaders)
        if (s == name) return std::make_shared<const Shader>(name);
    return nullptr;
}

}  // namespace engine
