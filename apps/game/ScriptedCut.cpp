#include "apps/game/ScriptedCut.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "geometry/Pair2D.h"
#include "slicing/object/Dezera2R.h"

namespace game_app {

ENGINE_REGISTER_COMPONENT(ScriptedCut);

void ScriptedCut::Fields(engine::FieldVisitor& v) {
    v.Field("from", from);
    v.Field("to", to);
    v.Field("key", key);
    v.Field("cutAfterSeconds", cutAfterSeconds);
}

void ScriptedCut::Start() {
    startTime_ = engine::Time::time();
}

void ScriptedCut::Update() {
    if (!key.empty() && engine::Input::GetKeyDown(key)) Cut();
    if (cutAfterSeconds >= 0.0f && !autoCutDone_ && engine::Time::time() - startTime_ >= cutAfterSeconds) {
        autoCutDone_ = true;
        Cut();
    }
}

int ScriptedCut::Cut() {
    const auto results = slicing::Dezera2R::LinearSliceAll(geometry::Pair2D(from, to));
    int cut = 0;
    for (const auto& r : results)
        if (r && !r->GetPolygons().empty()) ++cut;
    engine::Log::Infof("scripted cut from ({}, {}) to ({}, {}) cut {} objects", from.x, from.y, to.x, to.y,
                       cut);
    return cut;
}

}  // namespace game_app
