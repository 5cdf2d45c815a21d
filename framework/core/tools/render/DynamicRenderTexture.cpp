/*
 * Manages the loan of one temporary render texture per component. RenderTextureTemp borrows it and
 * points the camera at it; Dispose undoes both. The shared DisposeEvent lets a caller that knows
 * only a texture's name reach its holder, through the handler that OnEnable registers.
 */
#include "framework/core/tools/render/DynamicRenderTexture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(DynamicRenderTexture);

void DynamicRenderTexture::ResetForTests() {
    DisposeEvent.Clear();
}

void DynamicRenderTexture::Fields(engine::FieldVisitor& v) {
    v.Field("_camera", _camera);
    v.Field("textureName", textureName);
    v.Field("immediatelyDispose", immediatelyDispose);
    v.Field("rect", rect);
    v.Field("depth", depth);
}

std::shared_ptr<engine::RenderTexture> DynamicRenderTexture::RenderTextureTemp() {
    // Size, depth and name are read only when borrowing, so later changes to them wait until the
    // texture has been disposed and borrowed again.
    if (!_renderTexture) {
        _renderTexture =
            engine::RenderTexture::GetTemporary(static_cast<int>(rect.x), static_cast<int>(rect.y), depth);
        _renderTexture->SetName(textureName);
    }
    if (_camera) _camera->targetTexture = _renderTexture;
    return _renderTexture;
}

void DynamicRenderTexture::Dispose() {
    if (_camera) _camera->targetTexture = nullptr;
    engine::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture = nullptr;
}

void DynamicRenderTexture::OnDispose(const std::string& name) {
    if (!_renderTexture || name == _renderTexture->name()) Dispose();
}

void DynamicRenderTexture::DisposeRenderTexture(const std::string& name) {
    DisposeEvent.Invoke(name);
}

void DynamicRenderTexture::OnEnable() {
    Subscribe();
}

void DynamicRenderTexture::OnDisable() {
    // Without immediatelyDispose, both the loan and the subscription survive, so a disabled
    // component still answers DisposeRenderTexture.
    if (!immediatelyDispose) return;
    Dispose();
    Unsubscribe();
}

void DynamicRenderTexture::OnDestroy() {
    Unsubscribe();
}

void DynamicRenderTexture::Subscribe() {
    // Keeps a component that stayed subscribed while disabled from adding a second handler when it
    // is enabled again.
    if (disposeToken_ != 0) return;
    disposeToken_ =
        DisposeEvent.Add([self = engine::Handle<DynamicRenderTexture>(this)](const std::string& name) {
            if (self) self->OnDispose(name);
        });
}

void DynamicRenderTexture::Unsubscribe() {
    DisposeEvent.Remove(disposeToken_);
    disposeToken_ = 0;
}

}  // namespace Corvane
