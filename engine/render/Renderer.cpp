/*
 * Keeps a renderer's material list and sorting layer, and enters it in the RenderSystem while it
 * is enabled. Subclasses start their batches with AddMaterialBatch, which reads the first
 * material. A flag tracks whether that first material is a private copy: material() makes the copy
 * once and sets the flag, and SetSharedMaterial clears it.
 */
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

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // The method returns a reference, so the null it answers for an empty list has to outlive the
    // call.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    ownsMaterial_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    // Compares with the old first entry, so this must run before the list is replaced.
    ownsMaterial_ = ownsMaterial_ && !list.empty() && list.front() == sharedMaterial();
    materials_ = std::move(list);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsMaterial_) {
        const auto& first = sharedMaterial();
        SetSharedMaterial(first ? Material::CopyOf(*first) : std::make_shared<Material>());
        ownsMaterial_ = true;
    }
    return materials_.front();
}

void Renderer::Fields(FieldVisitor& v) {
    std::string layer = sortingLayerName();
    v.Field("sortingLayerName", layer);
    // Written back only on a change: an id outside the layer list reads as "Default" and stays as
    // it is unless the visitor alters the name.
    if (layer != sortingLayerName()) SetSortingLayerName(layer);
    v.Field("sortingOrder", sortingOrder);
    // "material" names the first entry, "materials" the whole list.
    std::shared_ptr<Material> first = sharedMaterial();
    v.Field("material", first);
    // An unconditional write would clear ownsMaterial_, and the next material() call would copy
    // the copy.
    if (first != sharedMaterial()) SetSharedMaterial(std::move(first));
    v.Field("materials", materials_);
}

DrawBatch& Renderer::AddMaterialBatch(DrawList& list, Color& tint, bool cullBackFaces) const {
    const Material* m = sharedMaterial().get();
    DrawBatch& b = list.Add();
    b.texture = m ? m->mainTexture : nullptr;
    b.blend = m ? m->blendMode : BlendMode::Alpha;
    b.cullBackFaces = cullBackFaces;
    tint = m ? m->color : Color::White();
    return b;
}

void Renderer::OnEnable() {
    Runtime::Get().GetSystem<RenderSystem>().Add(this);
}
void Renderer::OnDisable() {
    if (auto* rs = Runtime::Get().FindSystem<RenderSystem>()) rs->Remove(this);
}

}  // namespace engine
