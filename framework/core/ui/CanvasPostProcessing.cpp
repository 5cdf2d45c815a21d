/*
 * Fills a private material from valList and hands it to the camera on the same object. Awake
 * prepares the copy, OnEnable attaches it and OnDisable detaches it. SetValue may be called again
 * to apply changed values to the same copy.
 */
#include "framework/core/ui/CanvasPostProcessing.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CanvasPostProcessing);

void CanvasPostProcessing::Fields(engine::FieldVisitor& v) {
    v.Field("effect", effect);
    v.Field("valList", valList);
}

void CanvasPostProcessing::Awake() {
    SetValue();
}

void CanvasPostProcessing::SetValue() {
    if (!effect) return;
    // The copy is made once, so a different effect assigned later does not replace it.
    if (!instanceEffect) instanceEffect = engine::Material::CopyOf(*effect);
    for (const MaterialProcessData& d : valList) {
        if (!instanceEffect->HasProperty(d.name)) continue;
        switch (d.type) {
            case EMaterialProcessData::Color:
                instanceEffect->SetColor(d.name, d.color);
                break;
            // The three vector kinds all read v4, so that is the member to fill for each of them.
            case EMaterialProcessData::Vector3:
            case EMaterialProcessData::Vector2:
            case EMaterialProcessData::Vector4:
                instanceEffect->SetVector(d.name, d.v4);
                break;
            case EMaterialProcessData::Float:
                instanceEffect->SetFloat(d.name, d.f1);
                break;
            case EMaterialProcessData::Int:
                instanceEffect->SetFloat(d.name, static_cast<float>(d.intValue));
                break;
        }
    }
    // Needed when effect is first set while the component is already enabled: OnEnable has run by
    // then, so the new copy is attached here.
    if (auto* cam = GetComponent<engine::Camera>(); cam && isActiveAndEnabled())
        cam->imageEffect = instanceEffect;
}

void CanvasPostProcessing::OnEnable() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) {
        engine::Log::Errorf("CanvasPostProcessing: {} has no camera", gameObject()->name());
        return;
    }
    cam->imageEffect = instanceEffect;
}

void CanvasPostProcessing::OnDisable() {
    // Detaches only its own material; an effect that something else put on the camera since then
    // stays.
    if (auto* cam = GetComponent<engine::Camera>(); cam && cam->imageEffect == instanceEffect)
        cam->imageEffect = nullptr;
}

}  // namespace Corvane
