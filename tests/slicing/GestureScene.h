#pragma once
// A slicing controller in a scene, driven by the injected mouse: one world
// unit per 100 pixels, and the piece count of every reported result.

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "slicing/gestures/Dezera2RController.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {

class GestureSceneTest : public SliceSceneTest {
protected:
    void SetUp() override {
        SliceSceneTest::SetUp();
        engine::Input::SetScreenToWorld([](const engine::Vector3& p) { return p / 100.0f; });
    }
    slicing::Dezera2RController* NewController(slicing::Dezera2RController::SliceType type) {
        auto* c = engine::GameObject::Create("Controller")->AddComponent<slicing::Dezera2RController>();
        c->SetSliceType(type);
        c->AddResultEvent([this](geometry::Slice2D& s) { reported.push_back(Pieces(sliceOf(s)).size()); });
        return c;
    }
    static geometry::Slice2DPtr sliceOf(geometry::Slice2D& s) {
        return geometry::Slice2DPtr(std::shared_ptr<geometry::Slice2D>{}, &s);
    }
    static void MouseTo(engine::Vector2 world) { engine::InputSystem::InjectMousePosition(world * 100.0f); }
    static void Button(bool down) { engine::InputSystem::InjectMouseButton(0, down); }
    // Press at `from`, one frame at each of `through` (then `midway`),
    // release at the last.
    void Drag(engine::Vector2 from, const std::vector<engine::Vector2>& through,
              const std::function<void()>& midway = {}) {
        MouseTo(from);
        Frames(1);
        Button(true);
        Frames(1);
        for (engine::Vector2 p : through) {
            MouseTo(p);
            Frames(1);
            if (midway) midway();
        }
        Button(false);
        Frames(2);
    }
    void Click(engine::Vector2 at) { Drag(at, {}); }
    std::vector<size_t> reported;  // piece count of each reported result
};

}  // namespace slicing_tests
