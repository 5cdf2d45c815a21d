/*
 * Casts a ray through a screen point onto a rectangle's plane, then converts the hit to local
 * space and tests it against the rectangle. The three point queries build on each other in that
 * order, so a failure in the ray step makes each of them return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect || !rect->transform()) return false;
    Vector3 origin, dir;
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane});
        // The second point lies one unit deeper, so the ray direction follows the camera's
        // projection. It need not have unit length, because d is measured in multiples of it.
        dir =
            camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane + 1.0f}) - origin;
    } else {
        origin = {screenPoint.x, screenPoint.y, -1.0f};
        dir = {0.0f, 0.0f, 1.0f};
    }
    const Transform* t = rect->transform();
    const Vector3 normal = t->forward();
    const float denom = glm::dot(dir, normal);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::fabs(denom) < 1e-8f) return false;
    // d may be negative: an overlay element at z = -5 lies behind the origin at z = -1, and d = -4
    // still reaches it.
    const float d = glm::dot(t->position() - origin, normal) / denom;
    worldPoint = origin + dir * d;
    return std::isfinite(worldPoint.x) && std::isfinite(worldPoint.y) && std::isfinite(worldPoint.z);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect->transform()->InverseTransformPoint(world);
    // A degenerate transform can yield non-finite coordinates; localPoint is left untouched then.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect->rect();
    // All four edges count as inside, so a point on a border shared by two rectangles hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine
