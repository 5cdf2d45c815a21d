/*
 * Turns a resource path into a live effect: loads the template, instantiates it, then assigns the
 * render layer and the sprite's sorting. The position overload goes through the parent overload,
 * so both share its logging and null results.
 */
#include "framework/core/effect/EffectMa.h"

#include "engine/assets/Prefab.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/resources/ResourcesMa.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(EffectMa);

engine::GameObject* EffectMa::PlayEffect(const std::string& path, const engine::Vector3& position) {
    engine::GameObject* effect = PlayEffect(path, static_cast<engine::Transform*>(nullptr));
    // Runs after the spawn, so it replaces the template's position but leaves its rotation and
    // scale as instantiated.
    if (effect) effect->transform()->SetPosition(position);
    return effect;
}

engine::GameObject* EffectMa::PlayEffect(const std::string& path, engine::Transform* parent) {
    const std::shared_ptr<engine::Prefab> prefab = ResourcesMa::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("EffectMa: no effect template at " + path);
        return nullptr;
    }
    engine::GameObject* effect = prefab->Instantiate(parent);
    if (!effect) return nullptr;
    const int renderLayer = engine::LayerMask::NameToLayer(layer);
    // A negative index means the name is unknown; the effect is still returned.
    if (renderLayer >= 0)
        effect->SetLayer(renderLayer);
    else
        engine::Log::Error(std::string("EffectMa: no layer named ") + layer + "; the effect keeps its layer");
    // An effect without a sprite renderer is returned with its sorting untouched.
    if (auto* sprite = effect->GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder =
            engine::SortingLayer::GetLayerValueFromID(engine::SortingLayer::NameToID(layer));
    return effect;
}

}  // namespace Corvane
