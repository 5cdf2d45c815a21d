/*
 * Gives a graphic its default behaviour: a RectTransform added on waking if there is none, one
 * quad filling the rectangle as its mesh, and a hit test against that same rectangle less the
 * padding. Mesh and hit test look the RectTransform up anew and yield nothing when it is missing.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float UIMesh::Area() const {
    float a = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 p0 = vertices[indices[i]].position, p1 = vertices[indices[i + 1]].position,
                      p2 = vertices[indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // and overlapping triangles both count. (0,0), (4,0), (0,3) adds |4*3 - 0*0| * 0.5 = 6.
        a += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x)) * 0.5f;
    }
    return a;
}

void Graphic::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, color);
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
        return false;
    const Rect r = rt->rect();
    const Vector4& p = raycastPadding;
    // Edges count as hits. With xMin 0, xMax 100, p.x = 10 and p.z = -5, local.x hits from 10 to
    // 105.
    return local.x >= r.xMin() + p.x && local.x <= r.xMax() - p.z && local.y >= r.yMin() + p.y &&
           local.y <= r.yMax() - p.w;
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    // The tint takes the target at once; without useAlpha it keeps its present alpha.
    tint_ = useAlpha ? target : Color{target.r, target.g, target.b, tint_.a};
}

}  // namespace engine
