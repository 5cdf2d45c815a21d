/*
 * Slices the live objects along one level line, on a key press or once after a delay. Update
 * decides when, Line works out the line from the objects' present world bounds, and Cut passes it
 * to LinearSliceAll and counts the results. The line is not stored, so each cut follows the shapes
 * where they are at that moment.
 */
#include "apps/game/ScriptedCut.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/Dezera2RShape.h"

namespace game_app {

ENGINE_REGISTER_COMPONENT(ScriptedCut);

void ScriptedCut::Fields(engine::FieldVisitor& v) {
    v.Field("key", key);
    v.Field("cutAfterSeconds", cutAfterSeconds);
}

void ScriptedCut::Start() {
    startTime_ = engine::Time::time();
}

void ScriptedCut::Update() {
    if (!key.empty() && engine::Input::GetKeyDown(key)) Cut();
    if (cutAfterSeconds >= 0.0f && !autoCutDone_ && engine::Time::time() - startTime_ >= cutAfterSeconds) {
        // Set before the cut, so the timed cut is tried once even when there is nothing to cut.
        autoCutDone_ = true;
        Cut();
    }
}

std::optional<geometry::Pair2D> ScriptedCut::Line() {
    std::vector<engine::Rect> bounds;
    for (const auto& h : slicing::Dezera2R::GetList())
        if (slicing::Dezera2R* s = slicing::Dezera2R::Live(h))
            if (const auto world = s->shape->GetWorld()) bounds.push_back(world->GetBounds());
    if (bounds.empty()) return std::nullopt;
    float xMin = bounds.front().xMin(), xMax = bounds.front().xMax();
    for (const engine::Rect& b : bounds) {
        xMin = std::min(xMin, b.xMin());
        xMax = std::max(xMax, b.xMax());
    }
    // The height through the middle of one object that crosses the most.
    float y = 0.0f;
    // Starts below zero so that the first object sets y even if its count is 0, as a flat one's
    // is.
    int best = -1;
    for (const engine::Rect& b : bounds) {
        const float middle = (b.yMin() + b.yMax()) * 0.5f;
        const auto crossed = std::count_if(bounds.begin(), bounds.end(), [middle](const engine::Rect& o) {
            return o.yMin() < middle && middle < o.yMax();
        });
        // A tie keeps the earlier height. For objects spanning 0 to 4, 1 to 5 and 10 to 12, the
        // middles 2, 3 and 11 cross 2, 2 and 1 objects, so y stays 2.
        if (crossed > best) {
            best = static_cast<int>(crossed);
            y = middle;
        }
    }
    constexpr float kMargin = 1.0f;  // starts and ends outside every object
    return geometry::Pair2D(engine::Vector2(xMin - kMargin, y), engine::Vector2(xMax + kMargin, y));
}

int ScriptedCut::Cut() {
    const auto line = Line();
    if (!line) {
        engine::Log::Info("scripted cut: no object to cut");
        return 0;
    }
    const auto results = slicing::Dezera2R::LinearSliceAll(*line);
    int cut = 0;
    // A result that is null or has no polygons does not count as a cut.
    for (const auto& r : results)
        if (r && !r->GetPolygons().empty()) ++cut;
    engine::Log::Infof("scripted cut from ({}, {}) to ({}, {}) cut {} objects", line->A->x, line->A->y,
                       line->B->x, line->B->y, cut);
    return cut;
}

}  // namespace game_app
