#pragma once
// A sprite (or a plain colour) drawn in a UI rectangle: simple, nine-sliced
// by the sprite's border, tiled at the sprite's size, or filled by an amount.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;

    void Fields(FieldVisitor& v) override;
    void OnPopulateMesh(UIMesh& mesh) override;
    std::shared_ptr<Texture> mainTexture() const override;
    // Sizes the rectangle to the sprite's pixels (in canvas units).
    void SetNativeSize();
    // The sprite's size in canvas units (0 without a sprite).
    float preferredWidth() const;
    float preferredHeight() const;
    bool hasBorder() const;

private:
    Rect SpriteUv() const;
    float PixelsPerUnit() const;
};

}  // namespace engine
