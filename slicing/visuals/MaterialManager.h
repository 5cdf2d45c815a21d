#pragma once
// Private copies of the four shared base materials of the slicing visuals.
// Each base is made on first use and again while it has no material.

#include <optional>
#include <string>

#include "slicing/visuals/MaterialWrapper.h"

namespace slicing {

class MaterialManager {
public:
    MaterialManager() = delete;

    // Shader names and the vertex-lit line texture (configuration).
    static inline std::string vertexLitShaderBuiltIn = "Legacy Shaders/VertexLit";
    static inline std::string vertexLitShaderScriptable = "Universal Render Pipeline/Unlit";
    static inline std::string additiveShader = "Legacy Shaders/Particles/Additive";
    static inline std::string alphaShader = "Legacy Shaders/Particles/Alpha Blended";
    static inline std::string spriteShader = "Sprites/Default";
    static inline std::string lineTexturePath = "textures/slicing/line";

    static inline std::optional<MaterialWrapper> vertexLit;
    static inline std::optional<MaterialWrapper> additive;
    static inline std::optional<MaterialWrapper> alpha;
    static inline std::optional<MaterialWrapper> sprite;

    static MaterialWrapper GetVertexLitCopy();
    static MaterialWrapper GetAdditiveCopy();
    static MaterialWrapper GetAlphaCopy();
    static MaterialWrapper GetSpriteCopy();
};

}  // namespace slicing
