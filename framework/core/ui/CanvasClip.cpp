/*
 * Switches materials to their clip shaders and writes a rectangle's world bounds into them. Awake
 * clips targetNode when one is set, and OnEnable clips the component's own subtree once; both go
 * through Clip. The materials are shared, so the change shows on every renderer that uses them,
 * even outside the target's subtree.
 */
#include "framework/core/ui/CanvasClip.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CanvasClip);

namespace {

constexpr std::string_view kClip = "_Clip";

bool IsClipShader(const std::string& name) {
    // The size test must come first: for a name shorter than the suffix the subtraction would wrap
    // around and compare would throw.
    return name.size() >= kClip.size() && name.compare(name.size() - kClip.size(), kClip.size(), kClip) == 0;
}

// A listed shader in scene data: its name and the properties it declares.
struct ShaderData {
    std::string name;
    std::vector<std::string> properties;
    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("properties", properties);
    }
};

}  // namespace

void CanvasClip::Fields(engine::FieldVisitor& v) {
    // The shaders are copied into plain data, shown to the visitor, and rebuilt from whatever it
    // leaves there, so the same code serves reading and writing. A null entry travels as an empty
    // name and comes back null, which keeps the list positions.
    std::vector<ShaderData> shaders;
    for (const auto& s : replaceShader)
        shaders.push_back(s ? ShaderData{s->name, s->properties} : ShaderData{});
    v.Field("replaceShader", shaders);
    replaceShader.clear();
    for (ShaderData& d : shaders)
        replaceShader.push_back(d.name.empty() ? nullptr
                                               : std::make_shared<const engine::Shader>(
                                                     std::move(d.name), std::move(d.properties)));
    v.Field("content", content);
    v.Field("targetNode", targetNode);
    v.Field("isEnable", isEnable);
    v.Field("isOne", isOne);
}

void CanvasClip::Awake() {
    if (auto* target = targetNode.get()) Clip(target);
}

void CanvasClip::OnEnable() {
    if (!isEnable || isOne) return;
    Clip(nullptr);
    isOne = true;
}

void CanvasClip::Clip(engine::GameObject* target) {
    engine::RectTransform* rect = content ? content.get() : GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Errorf("CanvasClip: {} has no UI rectangle to clip to", gameObject()->name());
        return;
    }
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corner 0 supplies the minimum and corner 2, the opposite one, the maximum.
    const float minX = corners[0].x, minY = corners[0].y, maxX = corners[2].x, maxY = corners[2].y;

    std::map<std::string, std::shared_ptr<const engine::Shader>> shaders;
    for (const auto& s : replaceShader) {
        if (!s) continue;
        // A repeated name ends the call before the material loop starts, so a bad list changes no
        // material.
        if (!shaders.emplace(s->name, s).second) {
            engine::Log::Errorf("CanvasClip: the shader {} is listed twice; nothing is clipped", s->name);
            return;
        }
    }
    engine::GameObject* root = target ? target : gameObject();
    for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& m : r->sharedMaterials()) {
            // This also passes over a material met again through a second renderer, since the
            // first visit already switched it.
            if (!m || IsClipShader(m->shader)) continue;
            // A material on shader "Foo" looks for "Foo_Clip"; if that is not listed, the material
            // stays unchanged.
            auto it = shaders.find(m->shader + std::string(kClip));
            if (it == shaders.end()) continue;
            m->SetShader(*it->second);
            if (!m->HasProperty("_MinX")) continue;
            m->SetFloat("_MinX", minX);
            m->SetFloat("_MinY", minY);
            m->SetFloat("_MaxX", maxX);
            m->SetFloat("_MaxY", maxY);
        }
}

}  // namespace Corvane
