/*
 * Finds the active cameras of the loaded scenes and converts points between world, viewport and
 * screen space. Viewport coordinates run from 0 to 1 and screen coordinates in pixels of the
 * target texture, or of the screen without one. In both, z is the distance in front of the camera,
 * which lets the conversions to and from world space undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

void Camera::Fields(FieldVisitor& v) {
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
}

Camera* Camera::main() {
    return MainOf(allCameras());
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Scene* s : Runtime::Get().scenes().loadedScenes())
        for (auto& g : s->objects()) {
            // Most objects have no camera: the first lookup answers without
            // building a list.
            if (g->IsDestroying() || !g->GetComponent<Camera>() || !g->activeInHierarchy()) continue;
            for (Camera* c : g->GetComponents<Camera>())
                if (c->enabled()) cameras.push_back(c);
        }
    return cameras;
}

Camera* Camera::MainOf(const std::vector<Camera*>& cameras) {
    for (Camera* c : cameras)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const {
    // The casts avoid integer division, which would turn 1920 / 1080 into 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

void Camera::Render() {
    Runtime::Get().GetSystem<RenderSystem>().RenderCamera(*this);
}

Matrix4x4 Camera::viewMatrix() const {
    // Camera looks along its +z; flip z so that glm's right-handed
    // projection (looking along -z) sees the same scene.
    const Matrix4x4 flipZ = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
    // Scale is left out, so scaling the camera's object does not distort the view.
    const Matrix4x4 world =
        glm::translate(Matrix4x4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return flipZ * glm::inverse(world);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the visible height: a size of 5 at aspect 2 shows an area 20
        // wide and 10 high.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 clip = projectionMatrix() * viewMatrix() * Vector4(world, 1.0f);
    // A point in the plane of a perspective camera has w = 0, and dividing by 1 instead keeps the
    // result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    const Vector3 ndc = Vector3(clip) / w;
    // Uses the unflipped camera space, where points in front have positive z. The depth in ndc is
    // not linear in perspective and would not suit ViewportToWorldPoint.
    const Vector3 local = Vector3(glm::inverse(glm::translate(Matrix4x4(1.0f), transform()->position()) *
                                               glm::mat4_cast(transform()->rotation())) *
                                  Vector4(world, 1.0f));
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    const Matrix4x4 camWorld =
        glm::translate(Matrix4x4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    const float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, vp.z};
    } else {
        // Half the visible height at depth vp.z. With a field of view of 90 degrees and a depth of
        // 10 it is 10, so nx = 0.5 at aspect 2 gives a local x of 10.
        const float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * vp.z;
        local = {nx * t * aspect(), ny * t, vp.z};
    }
    return Vector3(camWorld * Vector4(local, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(
        {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    // Two points under the same pixel, one unit of depth apart, give the direction for both
    // projections: parallel rays in orthographic, spreading ones in perspective. The ray starts on
    // the near plane, not at the camera's position.
    const Vector3 nearPoint = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    const Vector3 further = ScreenToWorldPoint({s.x, s.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, further - nearPoint);
}

}  // namespace engine
