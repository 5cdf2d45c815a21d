#pragma once
// The effect manager: spawns effect instances from resource paths onto the
// effect layer. It does not keep, destroy or pool them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "framework/core/base/MaMono.h"

namespace Corvane {

class EffectMa : public MaMono<EffectMa> {
    ENGINE_COMPONENT(EffectMa)
public:
    // The render layer and the sorting layer of spawned effects.
    static constexpr const char* layer = "Effect";

    // A new instance of the template at `path`, at the world `position`;
    // null (logged) when there is no template.
    static engine::GameObject* PlayEffect(const std::string& path, const engine::Vector3& position);
    // A new instance under `parent` with the template's local values (a root
    // at the template's pose without a parent); null (logged) when there is
    // no template.
    static engine::GameObject* PlayEffect(const std::string& path, engine::Transform* parent);
};

}  // namespace Corvane
