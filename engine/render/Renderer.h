#pragma once
// Base of everything drawn in the scene: sorting layer and order, a shared
// material (or a private copy), and the triangles it draws each frame.

#include <memory>
#include <string>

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

    // The shared material.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        ownsMaterial_ = false;
    }
    // This renderer's own copy, made on first use (the engine's `material`).
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    // World bounds of what it draws.
    virtual Bounds bounds() const { return {}; }
    bool isVisible = true;

    // Adds this frame's triangles.
    virtual void Draw(DrawList& list) = 0;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A new batch with the material's texture and blend mode; `tint` is the
    // material's colour (white without one).
    DrawBatch& AddMaterialBatch(DrawList& list, Color& tint, bool cullBackFaces) const;

    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
