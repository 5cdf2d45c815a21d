/*
 * Holds a piece's recovery state and prepares its object. Awake caches the Dezera2R, destroys the
 * Mesh2D if there is one and passes outLine on as the outline's width. StartCD then uses the
 * cached handle, so it has to run after Awake for its listener to be added.
 */
#include "game/flow/SliceItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/Mesh2D.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SliceItem);

void SliceItem::Fields(engine::FieldVisitor& v) {
    v.Field("isDead", isDead);
    v.Field("outLine", outLine);
}

void SliceItem::Awake() {
    dezera2R = engine::Handle<slicing::Dezera2R>(gameObject()->GetComponent<slicing::Dezera2R>());
    if (slicing::Mesh2D* mesh = gameObject()->GetComponent<slicing::Mesh2D>())
        engine::GameObject::Destroy(mesh);
    if (auto* outline = gameObject()->GetComponent<slicing::ColliderLineRenderer2D>())
        outline->lineWidth = outLine;
}

void SliceItem::StartCD() {
    isCoolDown = true;
    // Without a Dezera2R the cool-down flag is still set, but no cuts are logged.
    if (!dezera2R) return;
    // The listener captures nothing, so it does not depend on this component staying alive.
    dezera2R->AddResultEvent([](geometry::Slice2D& slice) {
        std::string names;
        for (const geometry::GameObjectHandle& piece : slice.GetPieceObjects())
            if (piece) names += " \"" + piece->name() + "\"";
        engine::Log::Infof("SliceItem: recovered piece cut into{}", names);
    });
}

}  // namespace game
