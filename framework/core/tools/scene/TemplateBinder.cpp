/*
 * Turns a serialized list of template and parent pairs into scene objects when the component
 * awakes. An entry without a template is logged and skipped, and the rest are still made.
 */
#include "framework/core/tools/scene/TemplateBinder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(TemplateBinder);

void BindingInfo::Fields(engine::FieldVisitor& v) {
    v.Field("Template", Template);
    v.Field("Parent", Parent);
}

void TemplateBinder::Fields(engine::FieldVisitor& v) {
    v.Field("BindingInfoList", BindingInfoList);
}

void TemplateBinder::Awake() {
    for (const BindingInfo& info : BindingInfoList) {
        if (!info.Template) {
            engine::Log::Error("TemplateBinder on \"" + gameObject()->name() +
                               "\": a binding without a template");
            continue;
        }
        engine::GameObject* copy = engine::GameObject::Instantiate(info.Template.get());
        copy->SetActive(true);
        copy->transform()->SetLocalScale(engine::Vector3(1.0f));
        copy->transform()->SetPosition(engine::Vector3(0.0f));
        // Passing false keeps the local values set above, so position 0 and scale 1 now count from
        // the parent; keeping the world pose instead would leave the copy at the world origin.
        copy->transform()->SetParent(info.Parent ? info.Parent.get() : transform(), false);
    }
}

}  // namespace Corvane
