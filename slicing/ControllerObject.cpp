/*
 * Stores the input, visuals, layer and event handler a controller works with, and tells the
 * visuals which object hosts them.
 */
#include "slicing/ControllerObject.h"

namespace slicing {

void ControllerObject::SetController(engine::GameObject* gameObject,
                                     std::shared_ptr<Dezera2RInputController> inputController,
                                     std::shared_ptr<Dezera2RVisuals> visualsSettings, Slice2DLayerPtr layer,
                                     Dezera2RControllerEventHandlingPtr handler) {
    input = std::move(inputController);
    visuals = std::move(visualsSettings);
    sliceLayer = std::move(layer);
    eventHandler = std::move(handler);
    // Visuals are optional. The member is tested because the parameter is null after the move.
    if (visuals) visuals->SetHostObject(gameObject);
}

}  // namespace slicing
