#pragma once
// Base of everything drawn in the scene: sorting layer and order, shared
// materials (one per sub-mesh; the first may be a private copy), and the
// triangles it draws each frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

    // The first shared material (null without one).
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Replaces the first material, adding it to an empty list.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the first material, made on first use
    // (the engine's `material`).
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // All shared materials, in sub-mesh order.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // The first stays this renderer's copy if the list still starts with it.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // World bounds of what it draws.
    virtual Bounds bounds() const { return {}; }
    bool isVisible = true;

    // Adds this frame's triangles.
    virtual void Draw(DrawList& list) = 0;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A new batch with the first material's texture and blend mode; `tint`
    // is its colour (white without one).
    DrawBatch& AddMaterialBatch(DrawList& list, Color& tint, bool cullBackFaces) const;

    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsMaterial_ = false;  // the first material is this renderer's copy
};

}  // namespace engine
