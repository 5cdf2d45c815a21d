/*
 * Turns a sprite into one textured quad per frame, placed by the component's transform and tinted
 * by its colour times the material's. The texture comes from the sprite, while the material
 * supplies the blend mode.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || !sprite->texture()) return;
    const Bounds lb = sprite->bounds();
    const Vector3 lo = lb.min(), hi = lb.max();
    const Rect& r = sprite->rect();
    const float tw = static_cast<float>(sprite->texture()->width());
    const float th = static_cast<float>(sprite->texture()->height());
    // Pixels become fractions of the texture: x 32 and width 16 in a texture 64 wide give u from
    // 0.5 to 0.75.
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw, v0 = r.y / th, v1 = (r.y + r.height) / th;
    // The flips exchange texture coordinates only, so the quad's corners and bounds stay the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Material* m = sharedMaterial().get();
    const Color c = color * (m ? m->color : Color::White());
    const Transform* t = transform();
    DrawBatch& b = list.Add();
    b.texture = sprite->texture();
    b.blend = m ? m->blendMode : BlendMode::Alpha;
    b.cullBackFaces = false;
    b.vertices = {{t->TransformPoint({lo.x, lo.y, 0}), c, {u0, v0}},
                  {t->TransformPoint({lo.x, hi.y, 0}), c, {u0, v1}},
                  {t->TransformPoint({hi.x, hi.y, 0}), c, {u1, v1}},
                  {t->TransformPoint({hi.x, lo.y, 0}), c, {u1, v0}}};
    // Two triangles share the diagonal from corner 0 to corner 2.
    b.indices = {0, 1, 2, 0, 2, 3};
}

Bounds SpriteRenderer::bounds() const {
    Bounds out;
    if (!sprite) return out;
    const Bounds lb = sprite->bounds();
    const Transform* t = transform();
    const Vector3 lo = lb.min(), hi = lb.max();
    // Starts at one transformed corner and grows over the other three, because a rotated sprite
    // needs a box around all four.
    out.center = t->TransformPoint(lo);
    for (const Vector3& p : {Vector3(lo.x, hi.y, 0), Vector3(hi.x, hi.y, 0), Vector3(hi.x, lo.y, 0)})
        out.Encapsulate(t->TransformPoint(p));
    return out;
}

}  // namespace engine
