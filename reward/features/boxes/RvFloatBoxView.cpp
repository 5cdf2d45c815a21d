/*
 * Flies a gift box along a curve and removes the view at the end, or earlier on a tap that starts
 * the reward flow. Start hides the box and waits in Launch for the end of the frame; Fly then
 * collects the points, puts the box on the first one and starts the tween. FlightPoints chooses
 * between the model's points and the view's own path.
 */
#include "reward/features/boxes/RvFloatBoxView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/views/FloatModel.h"
#include "reward/features/settlement/RvRewardView.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvFloatBoxView);

void RvFloatBoxView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("boxRoot", boxRoot);
    v.Field("boxBtn", boxBtn);
    v.Field("path", path);
    v.Field("flyTime", flyTime);
}

void RvFloatBoxView::Start() {
    if (boxBtn) boxBtn->onClick.AddListener([this] { OpenBox(); });
    if (boxRoot) boxRoot->gameObject()->SetActive(false);
    StartCoroutine(Launch());
}

void RvFloatBoxView::OnDisable() {
    // Stops the flight with the view, so no tween goes on moving the box after it is disabled.
    if (boxRoot) engine::Tween::Kill(boxRoot.get());
}

engine::Routine RvFloatBoxView::Launch() {
    co_await engine::WaitForEndOfFrame{};
    Fly();
}

std::vector<engine::Vector3> RvFloatBoxView::FlightPoints() const {
    const FloatModel& model = FloatModel::Instance();
    std::vector<engine::Vector3> points;
    if (model.paths) {
        // A copy, because the loop below shifts the points in place and the model's must stay
        // unchanged for the next flight.
        points = *model.paths;
    } else {
        // The view's own path is drawn in its space.
        for (const engine::Vector3& node : path) points.push_back(transform()->TransformPoint(node));
    }
    engine::Vector3 offset(0);
    const Platform::SDKGaming* host = Platform::SDKGaming::instance();
    // With the camera at (10, 5, -100), the point (100, 50, 0) becomes (110, 55, 0); without the
    // reset of z it would end at -100. With no host or camera the offset stays zero.
    if (host && host->uiCamera) offset = host->uiCamera->transform()->position();
    for (engine::Vector3& p : points) {
        p += offset;
        p.z = 0;
    }
    return points;
}

void RvFloatBoxView::Fly() {
    if (!boxRoot) return;
    std::vector<engine::Vector3> points = FlightPoints();
    // Checked before front(), which is undefined on an empty vector.
    if (points.empty()) {
        engine::Log::Error("RvFloatBoxView: no points to fly along; the box goes");
        Destroy();
        return;
    }
    // Placed before it is activated, so the box first appears at the start of the curve.
    boxRoot->SetPosition(points.front());
    boxRoot->gameObject()->SetActive(true);
    engine::Handle<RvFloatBoxView> self(this);
    engine::Tween::Path(boxRoot.get(), std::move(points), flyTime, engine::PathType::CatmullRom, false, 10)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self] {
            if (!self) return;
            if (self->boxRoot) engine::Tween::Kill(self->boxRoot.get());
            self->Destroy();
        });
}

void RvFloatBoxView::OpenBox() {
    RvRewardView::ShowView(kAdPlacement, true);
    Destroy();
}

void RvFloatBoxView::CloseView() {
    Destroy();
}

}  // namespace Torvik::Bramble::RvSDK
