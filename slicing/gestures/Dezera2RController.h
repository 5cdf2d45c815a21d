/*
 * Declares the slicing controller, which holds its gesture objects by value, so each keeps its own
 * settings and unfinished path while another one is selected. The input, visuals, layer filter and
 * event handler exist from construction, but the gesture objects receive them in Start, which must
 * therefore run before a gesture steps. Callers then steer it through sliceType, which is read at
 * each LateUpdate, and through setters that change the shared objects and so act on whichever
 * gesture runs.
 */
#pragma once
// The scene component that turns pointer gestures into slices of the live
// sliceable objects: one input controller, visuals, layer filter and result
// event, shared by its gesture objects; `sliceType` selects the one that runs.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "slicing/gestures/Dezera2RComplexClickControllerObject.h"
#include "slicing/gestures/Dezera2RComplexControllerObject.h"
#include "slicing/gestures/Dezera2RComplexCutControllerObject.h"
#include "slicing/gestures/Dezera2RComplexTrackerControllerObject.h"
#include "slicing/gestures/Dezera2RComplexTrailControllerObject.h"
#include "slicing/gestures/Dezera2RControllerEventHandling.h"
#include "slicing/gestures/Dezera2RCreateControllerObject.h"
#include "slicing/gestures/Dezera2RExplodeControllerObject.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/gestures/Dezera2RLinearControllerObject.h"
#include "slicing/gestures/Dezera2RLinearCutControllerObject.h"
#include "slicing/gestures/Dezera2RLinearTrackerControllerObject.h"
#include "slicing/gestures/Dezera2RLinearTrailControllerObject.h"
#include "slicing/gestures/Dezera2RPointControllerObject.h"
#include "slicing/gestures/Dezera2RPolygonControllerObject.h"
#include "slicing/gestures/Merger2DComplexControllerObject.h"
#include "slicing/gestures/Merger2DPolygonControllerObject.h"
#include "slicing/object/Slice2DLayer.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace slicing {

class Dezera2RController : public engine::Component {
    ENGINE_COMPONENT(Dezera2RController)
public:
    // The numbers are written out because sliceType is a visited field: renumbering an entry would
    // make a value kept outside the code select another gesture. A new entry also needs a row in
    // sliceTypeTable, since a type without one neither steps nor draws.
    enum class SliceType : std::int32_t {
        Linear = 0,
        LinearCut = 1,
        LinearTracked = 2,
        LinearTrail = 3,
        Complex = 4,
        ComplexCut = 5,
        ComplexClick = 6,
        ComplexTracked = 7,
        ComplexTrail = 8,
        Point = 9,
        Polygon = 10,
        Explode = 11,
        Create = 12,
        MergerComplex = 13,
        MergerPolygon = 14,
    };

    // Black, green, yellow, red and orange, all opaque. SetSlicerColor takes its range from the
    // size of this array, so a colour added at the end gets the next index and the others keep
    // theirs.
    static constexpr std::array<engine::Color, 5> slicerColors{{
        {0.0f, 0.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, 1.0f},
        {1.0f, 0.92156863f, 0.015686275f, 1.0f},
        {1.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 0.25f, 0.125f, 1.0f},
    }};

    SliceType sliceType = SliceType::Complex;
    // SetLayerType changes this object in place and does not replace the pointer, so the gestures
    // that were given it in Start follow the change. SetSlicerColor treats the visuals the same
    // way.
    Slice2DLayerPtr sliceLayer = Slice2DLayer::Create();
    std::shared_ptr<Dezera2RVisuals> visuals = std::make_shared<Dezera2RVisuals>();
    std::shared_ptr<Dezera2RInputController> input = std::make_shared<Dezera2RInputController>();
    Dezera2RControllerEventHandlingPtr eventHandler = std::make_shared<Dezera2RControllerEventHandling>();
    Dezera2RLinearControllerObject linearControllerObject;
    Dezera2RComplexControllerObject complexControllerObject;
    Dezera2RLinearCutControllerObject linearCutControlelrObject;
    Dezera2RComplexCutControllerObject complexCutControllerObject;
    Dezera2RLinearTrackerControllerObject linearTrackedControlelrObject;
    Dezera2RComplexTrackerControllerObject complexTrackedControllerObject;
    Dezera2RLinearTrailControllerObject linearTrailControllerObject;
    Dezera2RComplexTrailControllerObject complexTrailControllerObject;
    Dezera2RPolygonControllerObject polygonControllerObject;
    Dezera2RCreateControllerObject createControllerObject;
    Dezera2RComplexClickControllerObject complexClickControllerObject;
    Dezera2RPointControllerObject pointControllerObject;
    Dezera2RExplodeControllerObject explodeControllerObject;
    Merger2DComplexControllerObject mergerComplexControllerObject;
    Merger2DPolygonControllerObject mergerPolygonControllerObject;
    // When false, BlockedByUI returns false at once and the input is refreshed in every
    // LateUpdate, also over the UI.
    bool UIBlocking = true;

    // The controller created last; null once it is destroyed.
    static Dezera2RController* Get() { return instance.get(); }

    // Only the selector changes. The gesture left behind is not reset: a path of two clicks in
    // complexClickControllerObject stays there and goes on when that type is selected again.
    void SetSliceType(SliceType type) { sliceType = type; }
    // Can be called before Start, as the handler is made together with the controller.
    void AddResultEvent(const Dezera2RControllerEventHandling::ResultEvent& listener) {
        eventHandler->AddResultEvent(listener);
    }
    // Entry 0..4 of the palette; another index is an error and changes nothing.
    void SetSlicerColor(int colorInt);
    // 0: every layer; n >= 1: only slicing layer n - 1.
    void SetLayerType(int layerType);
    bool BlockedByUI() const;
    // LateUpdate calls this after the step, so the preview already holds the points added in that
    // frame.
    void Draw();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // One handle for the whole program, overwritten by each Awake. A raw pointer would dangle once
    // the controller is destroyed.
    static inline engine::Handle<Dezera2RController> instance;
    friend void ResetState();
};

}  // namespace slicing
