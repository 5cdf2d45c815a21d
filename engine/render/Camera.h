#pragma once
// A camera: orthographic or perspective projection from its transform,
// looking along +z with y up; the scene draws through the main camera.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

class Material;
class RenderTexture;

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    // Where it draws: a render texture (each frame, and on Render) instead
    // of the screen; null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // A post-processing pass: after it renders, its image is copied back
    // through this material, tinted by its colour.
    std::shared_ptr<Material> imageEffect;

    void Fields(FieldVisitor& v) override;

    // The enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // The enabled cameras of active objects, in scene and object order.
    static std::vector<Camera*> allCameras();
    // main() among `cameras`, a list allCameras() made.
    static Camera* MainOf(const std::vector<Camera*>& cameras);

    Matrix4x4 viewMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Screen points are pixels with y up from the bottom left; z is the
    // distance from the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The ray from the near plane through a screen point (pixels, z ignored):
    // along the view direction when orthographic, away from the camera's
    // position when perspective.
    Ray ScreenPointToRay(const Vector3& screen) const;
    float aspect() const;
    // The size in pixels of what it draws into: its target texture, else
    // the screen. Screen points of this camera are in these pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // Draws the scene through this camera into its target texture now.
    void Render();
};

}  // namespace engine
