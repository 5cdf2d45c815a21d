/*
 * Finds or creates the material on an object's mask image and hands back the same shared instance,
 * so values a guide writes to it reach the image.
 */
#include "framework/tools/guides/MaskGuideMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/HoleMaskImage.h"

namespace Corvane {

std::shared_ptr<engine::Material> MaskGuideMaterial(engine::GameObject& object, std::string_view who,
                                                    const char* shader) {
    auto* image = object.GetComponent<engine::HoleMaskImage>();
    if (!image) {
        engine::Log::Errorf("{} on {}: no HoleMaskImage to cut the hole in", who, object.name());
        return nullptr;
    }
    if (!image->material) {
        engine::Log::Warningf("{} on {}: the mask image has no material; it gets one of {}", who,
                              object.name(), shader);
        // Stored on the image as well as returned; otherwise the guide would drive a material that
        // the image does not use.
        image->material = std::make_shared<engine::Material>(shader);
    } else if (image->material->shader != shader) {
        // A different shader only causes a warning, and the existing material is still returned
        // unchanged.
        engine::Log::Warningf("{} on {}: the mask material's shader is {}, not {}", who, object.name(),
                              image->material->shader, shader);
    }
    return image->material;
}

}  // namespace Corvane
