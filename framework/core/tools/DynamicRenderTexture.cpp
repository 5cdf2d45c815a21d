/*
 * Lends a temporary render texture to a camera and takes it back on disable or on a named event.
 * RenderTextureTemp creates the texture on first request and reuses it until Dispose. Enabled
 * components join one static subscriber list, through which DisposeRenderTexture reaches them by
 * texture name.
 */
#include "framework/core/tools/DynamicRenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(DynamicRenderTexture);

namespace {

// The dispose event's subscribers, in subscription order.
std::vector<engine::Handle<DynamicRenderTexture>>& Subscribers() {
    static std::vector<engine::Handle<DynamicRenderTexture>> list;
    return list;
}

}  // namespace

void DynamicRenderTexture::ResetForTests() {
    Subscribers().clear();
}

void DynamicRenderTexture::Fields(engine::FieldVisitor& v) {
    v.Field("_camera", _camera);
    v.Field("textureName", textureName);
    v.Field("immediatelyDispose", immediatelyDispose);
    v.Field("rect", rect);
    v.Field("depth", depth);
}

std::shared_ptr<engine::RenderTexture> DynamicRenderTexture::RenderTextureTemp() {
    // Size and depth are read only when a texture is created, so later changes to them take effect
    // after a Dispose.
    if (!_renderTexture) {
        _renderTexture =
            engine::RenderTexture::GetTemporary(static_cast<int>(rect.x), static_cast<int>(rect.y), depth);
        _renderTexture->SetName(textureName);
    }
    // Assigned on every call, so a camera set after the texture was created still receives it.
    if (_camera) _camera->targetTexture = _renderTexture;
    return _renderTexture;
}

void DynamicRenderTexture::Dispose() {
    // The camera lets go of the texture before it is released, so it is not left drawing into one
    // that may be handed out again.
    if (_camera) _camera->targetTexture = nullptr;
    engine::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture = nullptr;
}

void DynamicRenderTexture::OnDispose(const std::string& name) {
    if (!_renderTexture || name == _renderTexture->name()) Dispose();
}

void DynamicRenderTexture::DisposeRenderTexture(const std::string& name) {
    // A copy: a handler may subscribe or unsubscribe while the event runs.
    const auto subscribers = Subscribers();
    for (const auto& s : subscribers)
        if (s) s->OnDispose(name);
}

void DynamicRenderTexture::OnEnable() {
    Subscribe();
}

void DynamicRenderTexture::OnDisable() {
    // With the flag off, the component keeps its texture and subscription while disabled, so a
    // named event can still dispose of it.
    if (!immediatelyDispose) return;
    Dispose();
    Unsubscribe();
}

void DynamicRenderTexture::OnDestroy() {
    Unsubscribe();
}

void DynamicRenderTexture::Subscribe() {
    auto& list = Subscribers();
    // Repeated enabling without an unsubscribe would otherwise add the component twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void DynamicRenderTexture::Unsubscribe() {
    // Handles whose component is gone are swept out along with this one.
    std::erase_if(Subscribers(),
                  [this](const engine::Handle<DynamicRenderTexture>& h) { return !h || h == this; });
}

}  // namespace Corvane
