// The world-space head-up display: its scale by camera distance, its
// facing, the name text it installs and colours, the hooks it hands on,
// and a name drawn over a cube under a perspective camera.

#include "framework/tools/hud/HUDBase.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "framework/tools/hud/HUDDefine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

namespace Corvane::test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::WorldText;

// Records what reaches the hooks.
class RecordingHUD : public HUDBase {
    ENGINE_COMPONENT(RecordingHUD)
public:
    // Expected to grow by one a frame, with or without a camera.
    int updates = 0;
    std::vector<std::tuple<int, int, bool>> bloods;
    std::vector<std::string> titles;
    void OnUpdate() override { ++updates; }
    void OnUpdateBlood(int curHp, int maxHp, bool immediately) override {
        bloods.emplace_back(curHp, maxHp, immediately);
    }
    void OnTitleChanged(const std::string& title, const std::string& guildName, int nameColor,
                        const std::string& guildIcon, int realmLevel, int guildPost) override {
        // Joining the six values in parameter order lets one string comparison catch a swapped or
        // lost argument.
        titles.push_back(
            fmt::format("{}|{}|{}|{}|{}|{}", title, guildName, nameColor, guildIcon, realmLevel, guildPost));
    }
};

class HUDBaseTest : public test_support::EngineTest {
protected:
    // A display with the authored layout: BattlePanel/NameMeshPro holding
    // the name text.
    RecordingHUD* MakeHUD(const Vector3& position, bool withNameText = true) {
        // The child names form the path "BattlePanel/NameMeshPro" that InstallBaseHUD looks up, so
        // renaming either one here breaks the lookup. The display is added last, when its children
        // already exist.
        GameObject* root = GameObject::Create("hud");
        root->transform()->SetPosition(position);
        if (withNameText) {
            GameObject* panel = GameObject::Create("BattlePanel");
            panel->transform()->SetParent(root->transform(), false);
            GameObject* name = GameObject::Create("NameMeshPro");
            name->transform()->SetParent(panel->transform(), false);
            name->AddComponent<WorldText>();
        }
        return root->AddComponent<RecordingHUD>();
    }
    // Goes through the hierarchy and not through nameText, so a test can compare the two. The
    // result of Find is used unchecked, so the display must have been made with its name text.
    WorldText* NameText(RecordingHUD* hud) {
        return hud->transform()->Find("BattlePanel/NameMeshPro")->GetComponent<WorldText>();
    }
};

TEST_F(HUDBaseTest, ScaleFollowsTheCameraDistanceWithinItsLimits) {
    engine::Camera* cam = test_support::AddMainCamera(Color::Black());  // at (0, 0, -10)
    // Turning the camera on the spot leaves the distances alone and gives the display a rotation
    // to copy that is not its default.
    cam->transform()->SetEulerAngles({10, 20, 0});
    // The scale is 0.09 per unit of distance, up to 0.84. A distance of 5 gives 0.45, 9.34 gives
    // 0.8406 and is just cut to 0.84, 20 would give 1.8 and is cut too, and 0 shrinks the display
    // to nothing.
    const struct {
        float distance, scale;
    } cases[] = {{5, 0.45f}, {9.34f, 0.84f}, {20, 0.84f}, {0, 0.0f}, {1, 0.09f}};
    for (const auto& c : cases) {
        RecordingHUD* hud = MakeHUD({0, 0, -10 + c.distance});
        Frames(1);
        EXPECT_NEAR(hud->transform()->localScale().x, c.scale, 1e-4f) << "distance " << c.distance;
        // Vector3 of one number fills all three axes, so this checks that the scale is uniform.
        EXPECT_EQ(hud->transform()->localScale(), Vector3(hud->transform()->localScale().x));
        EXPECT_LT(glm::length(hud->transform()->eulerAngles() - Vector3(10, 20, 0)), 1e-3f)
            << "faces the camera";
        EXPECT_EQ(hud->updates, 1);
        GameObject::Destroy(hud->gameObject());
        Frames(1);
    }
}

TEST_F(HUDBaseTest, SwitchesAndCamerasDecideWhatTurnsAndScales) {
    // No camera: the hook still runs, nothing else changes.
    RecordingHUD* hud = MakeHUD({0, 0, 5});
    Frames(1);
    EXPECT_EQ(hud->updates, 1);
    EXPECT_EQ(hud->transform()->localScale(), Vector3(1));

    // From z = -10 to the display at z = 5 is 15 units, which would give 1.35 and so ends at the
    // limit of 0.84.
    test_support::AddMainCamera(Color::Black())->transform()->SetEulerAngles({0, 30, 0});
    hud->dontLookAtCamera = true;
    Frames(1);
    EXPECT_NEAR(hud->transform()->localScale().x, 0.84f, 1e-4f);
    EXPECT_LT(glm::length(hud->transform()->eulerAngles()), 1e-3f) << "kept its rotation";

    hud->dontLookAtCamera = false;
    hud->dontScaleWithCamera = true;
    // A scale of 2 lies above the 0.84 limit, so it can survive the frame only if scaling is
    // really off. The turn to 30 degrees shows that the two switches work apart.
    hud->transform()->SetLocalScale({2, 2, 2});
    Frames(1);
    EXPECT_EQ(hud->transform()->localScale(), Vector3(2));
    EXPECT_NEAR(hud->transform()->eulerAngles().y, 30.0f, 1e-3f);

    // A camera of its own wins over the main one.
    GameObject* other = GameObject::Create("hud camera");
    other->transform()->SetPosition({0, 0, 3});
    other->transform()->SetEulerAngles({0, 90, 0});
    // This camera is 2 units away, giving 0.18 and a turn of 90 degrees, where the main camera
    // would give 0.84 and 30. Both results therefore tell which one was used.
    hud->hudCamera = other->AddComponent<engine::Camera>();
    hud->dontScaleWithCamera = false;
    Frames(1);
    EXPECT_NEAR(hud->transform()->localScale().x, 0.18f, 1e-4f);
    EXPECT_NEAR(hud->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(HUDBaseTest, WakingTakesTheTextOfItsOwnObject) {
    GameObject* g = GameObject::Create("own text");
    // The text has to be on the object before the display is added: nameText is read straight
    // after AddComponent, with no frame in between.
    WorldText* text = g->AddComponent<WorldText>();
    EXPECT_EQ(g->AddComponent<HUDBase>()->nameText.get(), text);
}

TEST_F(HUDBaseTest, InstallingSetsTheNameAndTheColoursItKnows) {
    const struct {
        int nameColor;
        Color expected;
    } cases[] = {{0, HUDDefine::COLOR_HUDNAME00},
                 {1, HUDDefine::COLOR_HUDNAME01},
                 {2, HUDDefine::COLOR_HUDNAME02},
                 {3, Color::Red()},
                 {-1, Color::Red()}};
    for (const auto& c : cases) {
        RecordingHUD* hud = MakeHUD({0, 0, 0});
        // Red marks a colour that was left alone, which is what the unknown numbers 3 and -1 must
        // do.
        NameText(hud)->color = Color::Red();
        hud->InstallBaseHUD("Aster", c.nameColor);
        // Stops the test here if the text was not found, since the next lines go through nameText.
        ASSERT_EQ(hud->nameText.get(), NameText(hud)) << c.nameColor;
        EXPECT_EQ(hud->nameText->text, "Aster");
        EXPECT_EQ(hud->nameText->color, c.expected) << c.nameColor;
    }
    // The cases compare with the constants themselves; this pins one of them to an actual value.
    EXPECT_EQ(HUDDefine::COLOR_HUDNAME00, Color::Black());

    // Without the name text, installing must not fail: nameText stays empty and the log names the
    // path that was looked for.
    RecordingHUD* bare = MakeHUD({0, 0, 0}, /*withNameText=*/false);
    bare->InstallBaseHUD("Aster", 0);
    EXPECT_FALSE(bare->nameText);
    EXPECT_TRUE(log().Contains("BattlePanel/NameMeshPro"));
}

TEST_F(HUDBaseTest, BloodAndTitleReachTheHooks) {
    RecordingHUD* hud = MakeHUD({0, 0, 0});
    // A maximum of 0 reaches the hook as 1, while the current value of 50 goes through unchanged,
    // even though it is now above the maximum.
    hud->UpdateBlood(50, 0, true);
    hud->UpdateBlood(30, 80, false);
    ASSERT_EQ(hud->bloods.size(), 2u);
    EXPECT_EQ(hud->bloods[0], std::make_tuple(50, 1, true)) << "no maximum of 0";
    EXPECT_EQ(hud->bloods[1], std::make_tuple(30, 80, false));
    hud->ChangeTitle("Knight", "Harbor", 2, "icon_7", 4, 1);
    ASSERT_EQ(hud->titles.size(), 1u);
    EXPECT_EQ(hud->titles[0], "Knight|Harbor|2|icon_7|4|1");
}

TEST_F(HUDBaseTest, SetColorByTheNumberOfColours) {
    // The grey start differs from white and from the four colours, so a text whose colour was not
    // touched can be told apart.
    const Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1}, d{1, 1, 0, 1}, start{0.5f, 0.5f, 0.5f, 1};
    const engine::VertexGradient untouched{};
    // Four colours go to the corners in order, and two are spread as {a, a, b, b}; both turn the
    // gradient on and make the base colour white. One colour sets the base colour alone. Three or
    // none change nothing, so the grey start stays.
    const struct {
        std::vector<Color> colors;
        bool gradient;
        engine::VertexGradient corners;
        Color color;
    } cases[] = {
        {{a, b, c, d}, true, {a, b, c, d}, Color::White()},
        {{a, b}, true, {a, a, b, b}, Color::White()},
        {{a}, false, untouched, a},
        {{a, b, c}, false, untouched, start},
        {{}, false, untouched, start},
    };
    for (const auto& k : cases) {
        GameObject* g = GameObject::Create("text");
        WorldText* text = g->AddComponent<WorldText>();
        text->color = start;
        HUDBase::SetColor(text, k.colors);
        const auto n = k.colors.size();
        EXPECT_EQ(text->enableVertexGradient, k.gradient) << n;
        EXPECT_EQ(text->color, k.color) << n;
        EXPECT_EQ(text->colorGradient.topLeft, k.corners.topLeft) << n;
        EXPECT_EQ(text->colorGradient.topRight, k.corners.topRight) << n;
        EXPECT_EQ(text->colorGradient.bottomLeft, k.corners.bottomLeft) << n;
        EXPECT_EQ(text->colorGradient.bottomRight, k.corners.bottomRight) << n;
    }
    // One colour switches a gradient off again.
    GameObject* g = GameObject::Create("text");
    WorldText* text = g->AddComponent<WorldText>();
    // The texts in the table are new, with the gradient still off, so only a text that had two
    // colours first can show that one colour resets the switch.
    HUDBase::SetColor(text, {a, b});
    HUDBase::SetColor(text, {c});
    EXPECT_FALSE(text->enableVertexGradient);
    EXPECT_EQ(text->color, c);
}

TEST_F(HUDBaseTest, ANameFloatsOverACubeUnderAPerspectiveCamera) {
    constexpr int kSize = 160;
    auto device = test_support::UseOffscreen(kSize, kSize);
    ASSERT_NE(device, nullptr);
    const Color background{0.1f, 0.1f, 0.1f, 1};
    engine::Camera* cam = test_support::AddMainCamera(background);
    cam->orthographic = false;
    cam->transform()->SetPosition({0, 1.5f, -7});

    GameObject* cube = GameObject::Create("cube");
    const Color blue{0.2f, 0.4f, 1, 1};
    // Size 2 puts the faces at -1 and 1 on each axis, which the points projected below rely on.
    // All six face colours are the same, so the shade does not depend on the face.
    cube->AddComponent<engine::MeshFilter>()->SetMesh(
        engine::MakeCube(2, {blue, blue, blue, blue, blue, blue}));
    cube->AddComponent<engine::MeshRenderer>();

    RecordingHUD* hud = MakeHUD({0, 2.8f, 0});
    // The cube is at the origin with no turn or scale of its own, so the display stays at (0, 2.8,
    // 0) and its local scale is also its world scale.
    hud->transform()->SetParent(cube->transform());
    hud->InstallBaseHUD("Cube", 0);
    // Must follow InstallBaseHUD, which paints name colour 0 black; in the other order no yellow
    // would be left to count.
    HUDBase::SetColor(hud->nameText.get(), {Color{1, 1, 0, 1}});
    Frames(1);
    ASSERT_TRUE(device->SaveScreenshot(test_support::ScreenshotPath("hud-over-cube.png", tempDir())));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);

    auto screen = [&](const Vector3& world) { return cam->WorldToScreenPoint(world); };
    // The centre of the face at z = -1, the one turned to the camera at z = -7.
    const Vector3 cubeCentre = screen({0, 0, -1});
    EXPECT_TRUE(test_support::Near(
        shot->GetPixel(static_cast<int>(cubeCentre.x), static_cast<int>(cubeCentre.y)), blue));
    // Yellow ink only above the cube (its top face's far edge is its top
    // on screen).
    const float cubeTop = screen({0, 1, 1}).y;
    int yellow = 0, yellowOnCube = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Color p = shot->GetPixel(x, y);
            // Loose limits also take in the softened edges of the letters. The blue cube fails on
            // red and blue, and the dark background on red and green.
            if (p.r > 0.6f && p.g > 0.6f && p.b < 0.3f) {
                ++yellow;
                // Rows count upwards here, so a smaller y is below the cube's top. The whole width
                // is tested, not just the columns the cube covers.
                if (y < cubeTop) ++yellowOnCube;
            }
        }
    EXPECT_GT(yellow, 30) << "the name shows";
    EXPECT_EQ(yellowOnCube, 0) << "and floats over the cube";
    // The distance is the root of 1.3² + 7², about 7.12, so the scale is about 0.641. That is
    // under the 0.84 limit, which means the formula itself is checked here.
    EXPECT_NEAR(hud->transform()->localScale().x,
                0.09f * glm::distance(Vector3(0, 2.8f, 0), Vector3(0, 1.5f, -7)), 1e-3f);
}

}  // namespace
}  // namespace Corvane::test
