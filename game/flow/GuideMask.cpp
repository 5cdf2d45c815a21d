/*
 * Shrinks the hole of a GuideMaskImage onto a target element. Restart measures target and canvas,
 * hands the image its centre, starting radius and pass-through target, and sets the radius to aim
 * for; Update then eases the radius towards it frame by frame. Update never measures, so Restart
 * has to run again whenever the target changes or moves.
 */
#include "game/flow/GuideMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/flow/GuideMaskImage.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuideMask);

namespace {

// Critically damped approach of `current` to `target`; never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Negated so that a NaN step returns here as well as a zero or negative one; the velocity is
    // kept for the next call.
    if (!(dt > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays below 1 for positive x, so a long frame cannot blow the
    // motion up. Starting at rest from 10 towards 0, with smoothTime 0.3 and dt 0.015, x is 0.1,
    // decay about 0.905, temp 1 and the result about 9.95.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Catches a result past the target from either side. Falling from 10 to 0, a result of -0.1
    // makes both comparisons false, hence equal, and is pulled back to 0; the velocity is dropped
    // so the next step does not carry on.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

void GuideMask::Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
}

GuideMaskImage* GuideMask::maskImage() const {
    return GetComponent<GuideMaskImage>();
}

void GuideMask::Restart() {
    GuideMaskImage* image = maskImage();
    engine::Image* framed = target.get();
    engine::RectTransform* targetRect = framed ? framed->rectTransform() : nullptr;
    if (!image || !targetRect) {
        engine::Log::Errorf("GuideMask {}: {}", name(), image ? "no target to frame" : "no GuideMaskImage");
        return;
    }
    engine::GameObject* canvasObject = engine::GameObject::Find(kRootCanvasName);
    const auto* canvasRect = canvasObject ? canvasObject->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvasRect) {
        engine::Log::Errorf("GuideMask {}: no root canvas named {}", name(), kRootCanvasName);
        return;
    }
    image->passTarget = engine::Handle<engine::RectTransform>(targetRect);
    framing_ = true;

    const engine::Camera* camera = canvasObject->GetComponent<engine::Camera>();
    auto canvasPoint = [&](const engine::Vector3& p) {
        engine::Vector2 local{0.0f, 0.0f};
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, {p.x, p.y}, camera,
                                                                         local);
        return local;
    };

    targetRect->GetWorldCorners(corners.data());
    const engine::Vector3 c0 = corners[0], c1 = corners[1], c2 = corners[2], c3 = corners[3];
    // Half the diagonal, so the circle encloses the whole rectangle: an element of 60 by 80 canvas
    // units gets radius 50.
    targetRadius = engine::Magnitude(canvasPoint(c0) - canvasPoint(c2)) * 0.5f;
    const engine::Vector3 centre{c0.x + (c3.x - c0.x) * 0.5f, c0.y + (c1.y - c0.y) * 0.5f, 0.0f};
    const engine::Vector2 centreOnCanvas = canvasPoint(centre);
    image->centre = centreOnCanvas;

    if (transform()->childCount() > 0) {
        const engine::Vector3 at = targetRect->transform()->position();
        transform()->GetChild(0)->SetPosition(at);
        engine::Log::Infof("GuideMask {}: pointer at ({}, {}), target at ({}, {})", name(), at.x, at.y,
                           centre.x, centre.y);
    }

    // Overwrites the target's corners, which is why its radius and centre are worked out above.
    // The farthest canvas corner sets the start: 500 for a centre in the middle of an 800 by 600
    // canvas, unless the hole is already larger.
    canvasRect->GetWorldCorners(corners.data());
    for (const engine::Vector3& corner : corners)
        current = std::max(current, engine::Magnitude(canvasPoint(corner) - centreOnCanvas));
    image->radius = current;
}

void GuideMask::Update() {
    GuideMaskImage* image = maskImage();
    if (!image) return;
    if (framing_ && !image->passTarget) {
        // The framed element is gone: a mask left up would catch every press.
        engine::Log::Warningf("GuideMask {}: its target was destroyed; the mask hides", name());
        framing_ = false;
        gameObject()->SetActive(false);
        return;
    }
    const float next =
        SmoothDamp(current, targetRadius, radiusVelocity, kSmoothTime, engine::Time::deltaTime());
    if (!engine::Mathf::Approximately(next, current)) {
        current = next;
        image->radius = current;
    }
}

}  // namespace game
