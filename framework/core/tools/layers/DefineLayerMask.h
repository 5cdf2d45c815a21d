#pragma once
// The framework's layer names, their engine layer indices (looked up once)
// and four masks over them (computed on every read). A name without a
// layer has index -1, which sets bit 31 in a mask.

#include <cstdint>

namespace Corvane {

class DefineLayerMask {
public:
    static constexpr const char* Terrain = "Terrain";
    static constexpr const char* Effect = "Effect";
    static constexpr const char* Player = "Player";
    static constexpr const char* Construction = "Construction";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* MouseNoClick = "MouseNoClick";
    static constexpr const char* Entity = "Entity";

    static std::int32_t IntTerrain();
    static std::int32_t IntEffect();
    static std::int32_t IntPlayer();
    static std::int32_t IntConstruction();
    static std::int32_t IntObstacle();
    static std::int32_t IntMouseNoClick();
    static std::int32_t IntEntity();

    static std::int32_t PlayerTerrainConstruction();
    static std::int32_t PlayerTerrainConstructionUIEntity();
    // "Terrain" and "Construction" (not "Obstacle").
    static std::int32_t ConstructionObstacle();
    static std::int32_t EffectPlayer();

    // Forgets the looked-up indices (the engine's reset).
    static void ResetForTests();
};

}  // namespace Corvane
