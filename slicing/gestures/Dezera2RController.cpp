#include "slicing/gestures/Dezera2RController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RController);

void Dezera2RController::Fields(engine::FieldVisitor& v) {
    v.Field("sliceType", sliceType);
    visuals->Fields(v, "visuals");
    linearControllerObject.Fields(v, "linearControllerObject");
    v.Field("linearCutControlelrObject.cutSize", linearCutControlelrObject.cutSize);
    v.Field("linearTrackedControlelrObject.minVertexDistance",
            linearTrackedControlelrObject.minVertexDistance);
    linearTrailControllerObject.Fields(v, "linearTrailControllerObject");
    complexControllerObject.Fields(v, "complexControllerObject");
    complexCutControllerObject.Fields(v, "complexCutControllerObject");
    complexTrackedControllerObject.Fields(v, "complexTrackedControllerObject");
    complexTrailControllerObject.Fields(v, "complexTrailControllerObject");
    complexClickControllerObject.Fields(v, "complexClickControllerObject");
    mergerComplexControllerObject.Fields(v, "mergerComplexControllerObject");
    polygonControllerObject.Fields(v, "polygonControllerObject");
    createControllerObject.Fields(v, "createControllerObject");
    pointControllerObject.Fields(v, "pointControllerObject");
    explodeControllerObject.Fields(v, "explodeControllerObject");
    mergerPolygonControllerObject.Fields(v, "mergerPolygonControllerObject");
    v.Field("UIBlocking", UIBlocking);
}

void Dezera2RController::Awake() {
    instance = engine::Handle<Dezera2RController>(this);
}

void Dezera2RController::Start() {
    engine::GameObject* host = gameObject();
    visuals->Initialize(host);
    for (ControllerObject* object : std::initializer_list<ControllerObject*>{
             &linearControllerObject, &complexControllerObject, &linearCutControlelrObject,
             &complexCutControllerObject, &linearTrackedControlelrObject, &complexTrackedControllerObject,
             &linearTrailControllerObject, &complexTrailControllerObject, &polygonControllerObject,
             &createControllerObject, &complexClickControllerObject, &pointControllerObject,
             &explodeControllerObject, &mergerComplexControllerObject, &mergerPolygonControllerObject})
        object->SetController(host, input, visuals, sliceLayer, eventHandler);
    linearControllerObject.Initialize();
    complexControllerObject.Initialize();
    linearTrailControllerObject.Initialize();
    complexTrailControllerObject.Initialize();
    mergerComplexControllerObject.Initialize();
}

void Dezera2RController::LateUpdate() {
    if (!BlockedByUI()) input->Refresh();
    const geometry::Vector2DPtr position = input->GetInputPosition(0)->Copy();
    switch (sliceType) {
        case SliceType::Linear:
            linearControllerObject.Step();
            break;
        case SliceType::LinearCut:
            linearCutControlelrObject.Step(*position);
            break;
        case SliceType::LinearTracked:
            linearTrackedControlelrObject.Step(*position);
            break;
        case SliceType::LinearTrail:
            linearTrailControllerObject.Step();
            break;
        case SliceType::Complex:
            complexControllerObject.Step();
            break;
        case SliceType::ComplexCut:
            complexCutControllerObject.Step(*position);
            break;
        case SliceType::ComplexClick:
            complexClickControllerObject.Step(*position);
            break;
        case SliceType::ComplexTracked:
            complexTrackedControllerObject.Step(*position);
            break;
        case SliceType::ComplexTrail:
            complexTrailControllerObject.Step();
            break;
        case SliceType::Point:
            pointControllerObject.Step(*position);
            break;
        case SliceType::Polygon:
            polygonControllerObject.Step(*position);
            break;
        case SliceType::Explode:
            explodeControllerObject.Step(*position);
            break;
        case SliceType::Create:
            createControllerObject.Step(*position, *transform());
            break;
        case SliceType::MergerComplex:
            mergerComplexControllerObject.Step();
            break;
        case SliceType::MergerPolygon:
            mergerPolygonControllerObject.Step(*position);
            break;
        default:
            break;
    }
    Draw();
}

void Dezera2RController::Draw() {
    if (!visuals->drawSlicer) return;
    const engine::Transform& t = *transform();
    switch (sliceType) {
        case SliceType::Linear:
            linearControllerObject.Draw(t);
            break;
        case SliceType::LinearCut:
            linearCutControlelrObject.Draw(t);
            break;
        case SliceType::LinearTracked:
            linearTrackedControlelrObject.Draw(t);
            break;
        case SliceType::LinearTrail:
            linearTrailControllerObject.Draw(t);
            break;
        case SliceType::Complex:
            complexControllerObject.Draw(t);
            break;
        case SliceType::ComplexCut:
            complexCutControllerObject.Draw(t);
            break;
        case SliceType::ComplexClick:
            complexClickControllerObject.Draw(t);
            break;
        case SliceType::ComplexTracked:
            complexTrackedControllerObject.Draw(t);
            break;
        case SliceType::ComplexTrail:
            complexTrailControllerObject.Draw(t);
            break;
        case SliceType::Point:
            pointControllerObject.Draw(t);
            break;
        case SliceType::Polygon:
            polygonControllerObject.Draw(t);
            break;
        case SliceType::Explode:
            explodeControllerObject.Draw(t);
            break;
        case SliceType::Create:
            createControllerObject.Draw(t);
            break;
        case SliceType::MergerComplex:
            mergerComplexControllerObject.Draw(t);
            break;
        case SliceType::MergerPolygon:
            mergerPolygonControllerObject.Draw(t);
            break;
        default:
            break;
    }
}

bool Dezera2RController::BlockedByUI() const {
    // Without a UI event system nothing is over the UI.
    if (!UIBlocking || !engine::InputSystem::Get().pointerOverUI) return false;
    if (engine::Input::IsPointerOverUI(0) || engine::Input::IsPointerOverUI(-1)) return true;
    if (engine::Input::touchCount() > 0)
        return engine::Input::IsPointerOverUI(engine::Input::GetTouch(0).fingerId);
    return false;
}

void Dezera2RController::SetSlicerColor(int colorInt) {
    if (colorInt < 0 || colorInt >= static_cast<int>(slicerColors.size())) {
        engine::Log::Errorf("Dezera2RController.SetSlicerColor: colour index {} is out of range (0..{})",
                            colorInt, slicerColors.size() - 1);
        return;
    }
    visuals->slicerColor = slicerColors[static_cast<size_t>(colorInt)];
}

void Dezera2RController::SetLayerType(int layerType) {
    if (layerType == 0) {
        sliceLayer->SetLayerType(Slice2DLayerType::All);
        return;
    }
    // A value past the ten flags leaves no object selected; SetLayer reports it.
    sliceLayer->SetLayerType(Slice2DLayerType::Selected);
    sliceLayer->DisableLayers();
    sliceLayer->SetLayer(layerType - 1, true);
}

}  // namespace slicing
