#include "engine/render/Renderer.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}
void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? Material::CopyOf(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::Fields(FieldVisitor& v) {
    std::string layer = sortingLayerName();
    v.Field("sortingLayerName", layer);
    if (layer != sortingLayerName()) SetSortingLayerName(layer);
    v.Field("sortingOrder", sortingOrder);
    v.Field("material", material_);
}

DrawBatch& Renderer::AddMaterialBatch(DrawList& list, Color& tint, bool cullBackFaces) const {
    DrawBatch& b = list.Add();
    b.texture = material_ ? material_->mainTexture : nullptr;
    b.blend = material_ ? material_->blendMode : BlendMode::Alpha;
    b.cullBackFaces = cullBackFaces;
    tint = material_ ? material_->color : Color::White();
    return b;
}

void Renderer::OnEnable() {
    Runtime::Get().GetSystem<RenderSystem>().Add(this);
}
void Renderer::OnDisable() {
    if (auto* rs = Runtime::Get().FindSystem<RenderSystem>()) rs->Remove(this);
}

}  // namespace engine
