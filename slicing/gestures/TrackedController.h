#pragma once
// The shared body of the tracked controllers: a tracker that follows the
// component's own position (a moving blade object) and cuts what its way
// crosses, drawn each frame as the lines of what it is tracking. The
// trackers of the enabled controllers of one kind can be listed, so a cut
// by one hands pending tracking on to the others.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "slicing/SlicingState.h"
#include "slicing/visuals/LineMeshBuilder.h"
#include "slicing/visuals/MaterialManager.h"
#include "slicing/visuals/MaterialWrapper.h"

namespace slicing {

// `Meshes` builds the tracker mesh (LinearSlicerMeshes or ComplexSlicerMeshes).
template <class Tracker, class Meshes>
class TrackedController : public engine::Component {
public:
    Tracker trackerObject;
    float lineWidth = 0.25f;
    std::shared_ptr<engine::Mesh> trackerMesh;
    // Made on first use and kept for the class.
    static inline std::optional<MaterialWrapper> staticMaterial;

    // A black copy of the vertex-lit material.
    static std::shared_ptr<engine::Material> GetStaticMaterial() {
        if (!staticMaterial) {
            staticMaterial.emplace(MaterialManager::GetVertexLitCopy());
            staticMaterial->SetColor(engine::Color::Black());
        }
        return staticMaterial->material;
    }

    // The trackers of the enabled controllers, in order of enabling.
    static std::vector<Tracker*> EnabledTrackers() {
        std::vector<Tracker*> trackers;
        for (const auto& handle : HandOver().enabledControllers)
            if (auto* c = static_cast<TrackedController*>(handle.get()); c && !c->IsDestroying())
                trackers.push_back(&c->trackerObject);
        return trackers;
    }

    void Fields(engine::FieldVisitor& v) override { v.Field("lineWidth", lineWidth); }

    void OnEnable() override {
        trackerObject = Tracker{};
        HandOver().enabledControllers.emplace_back(this);
        HandOver().findControllerTrackers = &EnabledTrackers;
    }

    void OnDisable() override {
        std::erase_if(HandOver().enabledControllers,
                      [this](const auto& h) { return !h.get() || h.get() == this; });
    }

    void Update() override {
        const engine::Vector3 position = transform()->position();
        trackerObject.Update(engine::Vector2(position.x, position.y), 1.0f);
        trackerMesh = Meshes::GenerateTrackerMesh(trackerObject.trackerStates, *transform(), lineWidth,
                                                  position.z + 0.001f);
        if (trackerMesh) LineMeshBuilder::Draw(*trackerMesh, GetStaticMaterial().get());
    }

private:
    static TrackerHandOver<Tracker>& HandOver() { return State().trackers<Tracker>(); }
};

}  // namespace slicing
