#pragma once
// Lends a camera a temporary render texture on demand and gives it back
// when disabled (with immediatelyDispose) or when DisposeRenderTexture names
// it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace Corvane {

// An event with one text argument. Subscribing answers a token that removes
// the handler again; a raise works on the handlers of its start.
using TextEvent = engine::EventList<const std::string&>;

class DynamicRenderTexture : public engine::Component {
    ENGINE_COMPONENT(DynamicRenderTexture)
public:
    engine::Handle<engine::Camera> _camera;  // optional: it draws into the texture
    std::string textureName;                 // the texture's name, and the key of DisposeRenderTexture
    std::shared_ptr<engine::RenderTexture> _renderTexture;  // the texture on loan
    bool immediatelyDispose = true;
    engine::Vector2 rect{0.0f, 0.0f};  // width and height in pixels (fractions dropped)
    int depth = 0;                     // depth-buffer bits

    // The texture on loan, borrowed on first use; made the camera's target
    // on every read.
    std::shared_ptr<engine::RenderTexture> RenderTextureTemp();
    // Clears the camera's target and gives the texture back.
    void Dispose();
    // The dispose event's handler: disposes when `name` is the texture's
    // name or no texture is on loan.
    void OnDispose(const std::string& name);
    // Raises DisposeEvent with `name`.
    static void DisposeRenderTexture(const std::string& name);
    // Shared by every instance: each enabled component subscribes OnDispose;
    // other callers may subscribe and remove handlers of their own.
    static inline TextEvent DisposeEvent;
    // Forgets every subscriber (the framework's reset).
    static void ResetForTests();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    int disposeToken_ = 0;  // 0: not subscribed
};

}  // namespace Corvane
