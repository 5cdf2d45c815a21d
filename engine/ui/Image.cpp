/*
 * Builds the mesh of a sprite, or of a plain coloured rectangle without one, in the style chosen
 * by type. OnPopulateMesh gathers the rectangle, the sprite's texture area and its scale, then
 * leaves the vertices to ImageMesh. PixelsPerUnit is the shared link between sprite pixels and
 * canvas units, used for borders, tiles, native size and preferred size alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("imageType", type);  // "type" names the component in a prefab entry
    v.Field("preserveAspect", preserveAspect);
    v.Field("fillCenter", fillCenter);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillOrigin", fillOrigin);
    v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite ? sprite->texture() : Texture::White();
}

// The sprite's pixel rectangle as fractions of its texture: x = 32 in a texture 128 wide becomes
// 0.25. Without a sprite or texture the full range is used.
Rect Image::SpriteUv() const {
    if (!sprite || !sprite->texture()) return {0, 0, 1, 1};
    const float tw = static_cast<float>(sprite->texture()->width()),
                th = static_cast<float>(sprite->texture()->height());
    const Rect& r = sprite->rect();
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

// Sprite pixels per local unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels span 32 units. Multipliers and references of zero or less are passed over to keep callers
// from dividing by them.
float Image::PixelsPerUnit() const {
    const float spritePpu = sprite ? sprite->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float refPpu = c ? c->referencePixelsPerUnit : 100.0f;
    const float mult = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    return refPpu > 0.0f ? spritePpu / refPpu * mult : mult;
}

bool Image::hasBorder() const {
    return sprite &&
           (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    const float ppu = PixelsPerUnit();
    // Brings the anchors together so that the size delta is the size itself, not an addition to a
    // stretched one.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite->rect().width / ppu, sprite->rect().height / ppu});
}

float Image::preferredWidth() const {
    return sprite ? sprite->rect().width / PixelsPerUnit() : 0.0f;
}
float Image::preferredHeight() const {
    return sprite ? sprite->rect().height / PixelsPerUnit() : 0.0f;
}

// Cases that return have drawn their mesh; those that break fall through to the simple quad below,
// as do a sliced image without borders and a tiled one without a sprite. Only that path honours
// preserveAspect.
void Image::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const Rect uv = SpriteUv();
    switch (type) {
        case Type::Sliced:
            if (hasBorder()) {
                const Vector4 b = sprite->border;
                const float ppu = PixelsPerUnit();
                // The border is needed in two scales. A border of 16 pixels with a texture size of
                // 64 and 2 pixels per unit is 8 units in the mesh and 0.25 in texture coordinates.
                const Vector4 ub{b.x / sprite->texture()->width(), b.y / sprite->texture()->height(),
                                 b.z / sprite->texture()->width(), b.w / sprite->texture()->height()};
                ImageMesh::Sliced(mesh, r, uv, b / ppu, ub, fillCenter, color);
                return;
            }
            break;
        case Type::Filled:
            ImageMesh::Filled(mesh, r, uv, fillMethod, fillAmount, fillOrigin, fillClockwise, color);
            return;
        case Type::Tiled:
            if (sprite) {
                const float ppu = PixelsPerUnit();
                ImageMesh::Tiled(mesh, r, uv, {sprite->rect().width / ppu, sprite->rect().height / ppu},
                                 color);
                return;
            }
            break;
        case Type::Simple:
            break;
    }
    // Shrinks the longer side around the same centre: a square sprite in a 200 by 100 rectangle is
    // drawn 100 by 100. The height checks guard the two divisions.
    if (preserveAspect && sprite && sprite->rect().height > 0 && r.height != 0) {
        const float aspect = sprite->rect().width / sprite->rect().height;
        const Vector2 c = r.center();
        if (r.width / r.height > aspect)
            r.width = r.height * aspect;
        else
            r.height = r.width / aspect;
        r.x = c.x - r.width * 0.5f;
        r.y = c.y - r.height * 0.5f;
    }
    ImageMesh::Simple(mesh, r, uv, color);
}

}  // namespace engine
