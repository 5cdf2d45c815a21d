// The game's first scene, the slicing sandbox, headless: number keys pick
// the gesture and name it on screen, the mouse cuts in every gesture, a
// drag in progress is drawn, the space bar cuts across the shapes, and
// nothing logs an error.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/gestures/Dezera2RController.h"
#include "slicing/gestures/SliceTypeTable.h"
#include "slicing/object/Dezera2R.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using SliceType = slicing::Dezera2RController::SliceType;

namespace {

constexpr int width = 270;
constexpr int height = 480;

class SandboxSceneTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        Resources::RegisterBuiltInLoaders();
        device = RenderDevice::CreateHeadless(width, height);
        Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
        PointerRouter::Install();  // the mouse reaches the world through the main camera
        ASSERT_TRUE(Runtime::Get().scenes().LoadScene("Main"));
        Frames(1, 1.0f / 60.0f);
        controller = slicing::Dezera2RController::Get();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Paths::SetAssetsRoot({});
    }
    void Tap(KeyCode key, bool shift = false) {
        if (shift) InputSystem::InjectKey(KeyCode::LeftShift, true);
        InputSystem::InjectKey(key, true);
        Frames(1, 1.0f / 60.0f);
        InputSystem::InjectKey(key, false);
        if (shift) InputSystem::InjectKey(KeyCode::LeftShift, false);
        Frames(1, 1.0f / 60.0f);
    }
    static void MouseTo(Vector2 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(Vector3(world.x, world.y, 0.0f));
        InputSystem::InjectMousePosition(Vector2(screen.x, screen.y));
    }
    // Presses at `from`, moves in `steps` equal steps to `to`, calls
    // `whileHeld` and releases there.
    void Drag(Vector2 from, Vector2 to, int steps, const std::function<void()>& whileHeld = nullptr) {
        std::vector<Vector2> points;
        for (int i = 0; i <= steps; ++i)
            points.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Path(points, whileHeld);
    }
    // Pixels of the last frame that are close to white.
    int WhitePixels() {
        const auto file = tempDir() / "frame.png";
        if (!device->SaveScreenshot(file.string())) return -1;
        auto shot = Texture::LoadFromFile(file.string());
        if (!shot) return -1;
        int white = 0;
        for (const Color& c : shot->GetPixels())
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
        return white;
    }
    // Presses at the first point, one frame at each of the others, calls
    // `whileHeld` and releases.
    void Path(const std::vector<Vector2>& points, const std::function<void()>& whileHeld = nullptr) {
        auto it = points.begin();
        MouseTo(*it);
        Frames(1, 1.0f / 60.0f);
        InputSystem::InjectMouseButton(0, true);
        for (++it; it != points.end(); ++it) {
            Frames(1, 1.0f / 60.0f);
            MouseTo(*it);
        }
        Frames(2, 1.0f / 60.0f);
        if (whileHeld) whileHeld();
        InputSystem::InjectMouseButton(0, false);
        Frames(2, 1.0f / 60.0f);
    }
    void Click(Vector2 at) { Path({at}); }
    // How many sliceable objects there are and how much they cover.
    static std::pair<int, double> Material() {
        double area = 0.0;
        for (const auto& slicer : slicing::Dezera2R::GetList()) {
            if (!slicer) continue;
            const Vector3 scale = slicer->transform()->lossyScale();
            for (const auto& polygon : geometry::Polygon2DList::CreateFromSceneObject(*slicer->gameObject()))
                area += polygon->GetArea() * std::fabs(scale.x * scale.y);
        }
        return {slicing::Dezera2R::GetListCount(), area};
    }
    std::string Label() {
        auto* g = GameObject::Find("Gesture Name");
        return g && g->GetComponent<Text>() ? g->GetComponent<Text>()->text : std::string();
    }
    std::shared_ptr<RenderDevice> device;
    slicing::Dezera2RController* controller = nullptr;
};

TEST_F(SandboxSceneTest, NumberKeysPickTheGestureAndShowItsName) {
    EXPECT_EQ(slicing::Dezera2R::GetListCount(), 6);
    EXPECT_EQ(controller->sliceType, SliceType::Complex);
    EXPECT_NE(Label().find("Complex"), std::string::npos);
    struct Case {
        KeyCode key;
        bool shift;
        SliceType kind;
        const char* name;
    };
    for (const Case& c : {Case{KeyCode::Alpha1, false, SliceType::Linear, "Linear"},
                          Case{KeyCode::Alpha0, false, SliceType::Point, "Point"},
                          Case{KeyCode::Alpha3, true, SliceType::Create, "Create"},
                          Case{KeyCode::Alpha5, true, SliceType::MergerPolygon, "MergerPolygon"},
                          Case{KeyCode::Tab, false, SliceType::Linear, "Linear"}}) {
        Tap(c.key, c.shift);
        EXPECT_EQ(controller->sliceType, c.kind) << c.name;
        EXPECT_NE(Label().find(c.name), std::string::npos) << Label();
    }
    // Shift with 6..9 and 0 names no kind and changes nothing.
    Tap(KeyCode::Alpha7, true);
    EXPECT_EQ(controller->sliceType, SliceType::Linear);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

// The space bar cuts across the shapes where they are, also after they have
// fallen and settled, and the hint on screen names it.
TEST_F(SandboxSceneTest, TheSpaceBarCutsAcrossTheLiveShapesWhereverTheyAre) {
    EXPECT_NE(Label().find("Space"), std::string::npos) << Label();
    for (float settle : {0.0f, 6.0f}) {
        SCOPED_TRACE(testing::Message() << "after " << settle << " s");
        Frames(static_cast<int>(settle * 60.0f), 1.0f / 60.0f);
        const int before = slicing::Dezera2R::GetListCount();
        const int cuts = log().Count("scripted cut from");
        Tap(KeyCode::Space);
        EXPECT_EQ(log().Count("scripted cut from"), cuts + 1);
        EXPECT_GE(slicing::Dezera2R::GetListCount(), before + 2) << "at least two shapes cut in two";
    }
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(SandboxSceneTest, AStraightDragIsDrawnWhileHeldAndCutsWhatItCrosses) {
    Tap(KeyCode::Alpha1);
    ASSERT_EQ(controller->sliceType, SliceType::Linear);
    const int idle = WhitePixels();
    int held = 0;
    // Across the hexagon and the holed square, which have not fallen far yet.
    Drag({-2.6f, 0.3f}, {2.6f, 0.3f}, 4, [&] { held = WhitePixels(); });
    EXPECT_GT(held, idle + 200) << "the segment is drawn in the slicer colour";
    EXPECT_LT(WhitePixels(), idle + 50) << "and cleared after the release";
    EXPECT_EQ(slicing::Dezera2R::GetListCount(), 8);
    EXPECT_EQ(GameObject::Find("Hexagon"), nullptr);
    EXPECT_EQ(GameObject::Find("Holed Square"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

// The bar held by the ceiling keeps its upper piece in place and drops the
// lower one; the hinged plank keeps its pin on the piece that holds it.
TEST_F(SandboxSceneTest, HeldShapesKeepTheirHoldWhenCut) {
    Tap(KeyCode::Alpha1);
    Drag({-2.6f, 2.0f}, {-0.6f, 2.0f}, 3);  // across the bar
    std::vector<Rigidbody2D*> bar;
    for (const auto& slicer : slicing::Dezera2R::GetList())
        if (slicer->gameObject()->name().rfind("Anchored Bar", 0) == 0) bar.push_back(slicer->GetRigibody());
    ASSERT_EQ(bar.size(), 2u);
    std::sort(bar.begin(), bar.end(), [](Rigidbody2D* a, Rigidbody2D* b) {
        return a->worldCenterOfMass().y > b->worldCenterOfMass().y;
    });
    EXPECT_EQ(bar[0]->bodyType(), RigidbodyType2D::Static) << "the piece touching the ceiling stays";
    EXPECT_EQ(bar[1]->bodyType(), RigidbodyType2D::Dynamic) << "the piece cut loose falls";

    const Vector3 pin = GameObject::Find("Hinged Plank")->transform()->TransformPoint(Vector3(-0.45f, 0, 0));
    Drag({pin.x + 0.9f, 3.6f}, {pin.x + 0.9f, 0.8f}, 3);  // across the plank, right of the pin
    int plankPieces = 0;
    int hinged = 0;
    for (const auto& slicer : slicing::Dezera2R::GetList()) {
        if (slicer->gameObject()->name().rfind("Hinged Plank", 0) != 0) continue;
        ++plankPieces;
        if (slicer->gameObject()->GetComponent<HingeJoint2D>()) ++hinged;
    }
    EXPECT_EQ(plankPieces, 2);
    EXPECT_EQ(hinged, 1);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

// Each gesture, done with the mouse over the holed square (centred at
// (0.9, 0.2), 1.8 wide, its hole 0.7 wide) or the hexagon before they have
// fallen far, changes the sliceable objects: more of them, or other areas.
TEST_F(SandboxSceneTest, EveryGestureChangesTheShapesWithTheMouse) {
    const auto across = [this] {
        Path({{-0.4f, 0.8f},
              {0.0f, 0.8f},
              {0.4f, 0.8f},
              {0.8f, 0.8f},
              {1.2f, 0.8f},
              {1.6f, 0.8f},
              {2.0f, 0.8f},
              {2.4f, 0.8f},
              {2.7f, 0.8f}});
    };
    const auto click = [this] { Click({0.9f, 0.8f}); };
    const std::map<SliceType, std::function<void()>> gestures{
        {SliceType::Linear, across},
        {SliceType::LinearCut, across},
        {SliceType::LinearTracked, across},
        {SliceType::LinearTrail, across},
        {SliceType::Complex, across},
        {SliceType::ComplexCut, across},
        {SliceType::ComplexClick,
         [this] {
             for (Vector2 p : {Vector2(-0.4f, 0.8f), Vector2(2.4f, 0.8f), Vector2(2.4f, -1.5f)}) Click(p);
         }},
        {SliceType::ComplexTracked, across},
        {SliceType::ComplexTrail, across},
        {SliceType::Point,
         [this] {
             Click({-1.2f, 0.4f});
         }},  // the hexagon: no hole to open
        {SliceType::Polygon, click},
        {SliceType::Explode, click},
        {SliceType::Create,
         [this] {
             Path({{-0.6f, 1.4f}, {0.4f, 1.4f}, {0.4f, 2.4f}, {-0.6f, 2.4f}, {-0.6f, 1.5f}});
         }},
        {SliceType::MergerComplex,
         [this] {
             Path({{0.5f, 0.8f}, {0.5f, 1.8f}, {1.3f, 1.8f}, {1.3f, 0.8f}});
         }},
        {SliceType::MergerPolygon, click},
    };
    for (const slicing::SliceTypeRow& row : slicing::sliceTypeTable) {
        const char* name = row.name;
        const auto gesture = gestures.find(row.type);
        ASSERT_NE(gesture, gestures.end()) << name << " has no gesture here";
        TearDown();  // a fresh sandbox for each gesture
        SetUp();
        controller->SetSliceType(row.type);
        const auto before = Material();
        gesture->second();
        const auto after = Material();
        EXPECT_TRUE(after.first != before.first || std::fabs(after.second - before.second) > 0.05)
            << name << ": " << before.first << " objects of " << before.second << " before, " << after.first
            << " of " << after.second << " after";
        EXPECT_EQ(log().Count(LogType::Error), 0) << name;
    }
}

}  // namespace
