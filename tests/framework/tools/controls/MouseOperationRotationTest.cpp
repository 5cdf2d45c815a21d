// Turning a model by dragging with the left button and zooming it with the
// wheel, on the engine's input.

#include "framework/tools/controls/MouseOperationRotation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

using engine::InputSystem;
using engine::Quaternion;
using engine::Vector3;

// Feeds the tool injected mouse input frame by frame and compares the model's scale or rotation
// with values worked out by hand. SetUp maps the wheel to an axis and hands the model to the tool.
// Tests inject first and call Frame after, because Frame lets the engine take in the input before
// the tool runs. The tool's public fields are set and read directly and keep their values between
// the steps of a test.
class MouseOperationRotationTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The wheel axis reads the wheel as it turns.
        InputSystem::Get().SetAxes({engine::InputAxisSettings{.name = "Mouse ScrollWheel",
                                                              .type = engine::InputAxisSettings::Type::Mouse,
                                                              .sensitivity = 1.0f,
                                                              .axis = 2}});
        model = engine::GameObject::Create("model")->transform();
        rotation.SetRotationMouse360Arg(model);
    }
    // One frame of input, then the tool's work for it.
    void Frame() {
        Frames(1);
        rotation.RotationMouse360();
    }
    void Wheel(float delta) {
        InputSystem::InjectMouseWheel(delta);
        Frame();
    }
    void Pointer(float x, float y) { InputSystem::InjectMousePosition({x, y}); }
    static Quaternion Turn(float degrees, const Vector3& axis) {
        return glm::angleAxis(degrees * engine::Mathf::Deg2Rad, glm::normalize(axis));
    }
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The dot product is the cosine of half the angle between the two, so 1e-5 lets
    // through about half a degree.
    static bool Same(const Quaternion& a, const Quaternion& b) {
        return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f;
    }
    engine::Transform* model = nullptr;
    MouseOperationRotation rotation;
};

TEST_F(MouseOperationRotationTest, ZoomStepsAndTheLowestScale) {
    // A step is wheel times zoomSpeed: 0.02 * 10 takes 0.5 to 0.7. Zooming out with x at 1 or less
    // takes off 0.05 instead. A result under lookScale is dropped, not clamped: 0.5 - 0.05 = 0.45
    // is under 0.48, so the scale stays 0.5.
    const struct {
        const char* name;
        Vector3 scale;
        float lookScale, zoomSpeed, wheel;
        Vector3 expected;
    } cases[] = {
        {"above 1 a zoom out takes the whole step", {2, 2, 2}, 0, 1, -0.3f, {1.7f, 1.7f, 1.7f}},
        {"just above 1 too", {1.02f, 1.02f, 1.02f}, 0, 1, -0.3f, {0.72f, 0.72f, 0.72f}},
        {"at 1 a zoom out is 0.05", {1, 1, 1}, 0, 1, -0.3f, {0.95f, 0.95f, 0.95f}},
        {"below 1 however fast the wheel", {0.5f, 0.5f, 0.5f}, 0, 10, -2, {0.45f, 0.45f, 0.45f}},
        {"a zoom in always takes the whole step", {0.5f, 0.5f, 0.5f}, 0, 10, 0.02f, {0.7f, 0.7f, 0.7f}},
        {"each component gets the step", {2, 3, 4}, 0, 1, -0.5f, {1.5f, 2.5f, 3.5f}},
        {"x alone decides the small step", {0.8f, 5, 5}, 0, 1, -1, {0.75f, 4.95f, 4.95f}},
        {"a step below lookScale is dropped", {0.5f, 0.5f, 0.5f}, 0.48f, 1, -1, {0.5f, 0.5f, 0.5f}},
        {"a large one too", {2, 2, 2}, 1.8f, 1, -0.3f, {2, 2, 2}},
        {"no wheel, no change", {2, 2, 2}, 0, 1, 0, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        model->SetLocalScale(c.scale);
        rotation.lookScale = c.lookScale;
        rotation.zoomSpeed = c.zoomSpeed;
        rotation.isRoll = true;
        Wheel(c.wheel);
        const Vector3 s = model->localScale();
        EXPECT_LT(glm::length(s - c.expected), 1e-5f) << c.name << ": " << s.x << " " << s.y << " " << s.z;
    }

    // Steps of 0.05 down to lookScale, then no further.
    model->SetLocalScale({1, 1, 1});
    rotation.lookScale = 0.88f;
    rotation.zoomSpeed = 10;
    // The scale goes 1, 0.95, 0.9; the next step would give 0.85, under 0.88, so the last three
    // turns change nothing.
    for (int i = 0; i < 5; ++i) Wheel(-0.1f);
    EXPECT_NEAR(model->localScale().x, 0.9f, 1e-5f);

    rotation.isRoll = false;
    Wheel(1);
    EXPECT_NEAR(model->localScale().x, 0.9f, 1e-5f) << "zooming is off";
}

TEST_F(MouseOperationRotationTest, DraggingTurnsTheModelInWorldSpaceByThePointersMove) {
    // Under a turned parent: the turn is about a world axis.
    engine::Transform* parent = engine::GameObject::Create("stand")->transform();
    parent->SetEulerAngles({0, 40, 0});
    model->SetParent(parent, false);
    model->SetLocalEulerAngles({20, 0, 0});
    const Quaternion start = model->rotation();

    Pointer(100, 100);
    InputSystem::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(rotation.startPosition, Vector3(100, 100, 0));
    EXPECT_TRUE(Same(model->rotation(), start)) << "pressing alone turns nothing";

    Pointer(110, 100);  // 10 pixels right: 10 degrees about -y
    Frame();
    EXPECT_EQ(rotation.offset, Vector3(10, 0, 0));
    // A factor on the left turns about a world axis; on the right it would turn about the model's
    // own axis.
    const Quaternion afterRight = Turn(10, {0, -1, 0}) * start;
    EXPECT_TRUE(Same(model->rotation(), afterRight));

    // The move's length in pixels is the angle in degrees, sqrt(9 + 16) = 5, and a move (x, y)
    // turns about (y, -x, 0).
    Pointer(113, 104);  // (3, 4): 5 degrees about (4, -3, 0)
    Frame();
    const Quaternion afterDiagonal = Turn(5, {4, -3, 0}) * afterRight;
    EXPECT_TRUE(Same(model->rotation(), afterDiagonal));

    Frame();  // held still
    EXPECT_EQ(rotation.offset, Vector3(0.0f));
    EXPECT_TRUE(Same(model->rotation(), afterDiagonal));

    Pointer(90, 80);
    InputSystem::InjectMouseButton(0, false);
    Frame();
    // finalOffset runs from press to release, (90, 80) - (100, 100), while offset covers a single
    // frame.
    EXPECT_EQ(rotation.finalOffset, Vector3(-10, -20, 0));
    EXPECT_TRUE(Same(model->rotation(), afterDiagonal)) << "the release frame does not turn";

    // Paused, or without a model, nothing moves.
    rotation.isStop = true;
    InputSystem::InjectMouseButton(0, true);
    Frame();
    Pointer(150, 80);
    Frame();
    EXPECT_TRUE(Same(model->rotation(), afterDiagonal));
    // Still the first drag's start: the press at (90, 80) was not recorded while stopped.
    EXPECT_EQ(rotation.startPosition, Vector3(100, 100, 0));
    rotation.isStop = false;
    rotation.SetRotationMouse360Arg(nullptr);
    // The button is still held here, so this move would turn the model if the tool still had it.
    Pointer(170, 80);
    Frame();
    EXPECT_TRUE(Same(model->rotation(), afterDiagonal));
}

}  // namespace
}  // namespace Corvane::test
