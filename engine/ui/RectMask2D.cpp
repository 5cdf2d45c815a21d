#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D);

bool RectMask2D::ClipRectOf(const GameObject* object, const Camera* camera, Rect& clip) {
    bool any = false;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        auto* mask = t->GetComponent<RectMask2D>();
        auto* rt = t->GetComponent<RectTransform>();
        if (!mask || !rt || !mask->isActiveAndEnabled()) continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Vector2 lo{0.0f}, hi{0.0f};
        for (int i = 0; i < 4; ++i) {
            const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corners[i]);
            lo = i ? glm::min(lo, p) : p;
            hi = i ? glm::max(hi, p) : p;
        }
        if (any) {
            lo = glm::max(lo, Vector2(clip.xMin(), clip.yMin()));
            hi = glm::min(hi, Vector2(clip.xMax(), clip.yMax()));
        }
        hi = glm::max(hi, lo);
        clip = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        any = true;
    }
    return any;
}

}  // namespace engine
