#pragma once
// Surface settings shared by colliders and bodies: friction and bounciness.

#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class PhysicsMaterial2D : public Asset {
public:
    static constexpr const char* kAssetType = "PhysicsMaterial2D";

    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction, float bounciness) : friction(friction), bounciness(bounciness) {}

    float friction = 0.4f;
    float bounciness = 0.0f;

    // Loads {"friction": f, "bounciness": b} from a JSON file under the
    // assets folder (extension optional); null and an error line on failure.
    static std::shared_ptr<PhysicsMaterial2D> Load(const std::string& path);
};

}  // namespace engine
