// The play camera's adaptation to the screen: the field of view follows a
// screen taller than the design, a 1800 x 2400 screen gets 97, and an
// orthographic camera is widened through its size so the design's width
// stays in view.

#include "game/widgets/ResolutionAdaptive.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

namespace game::test {
namespace {

using engine::Camera;
using engine::GameObject;

class ResolutionAdaptiveTest : public test_support::EngineTest {
protected:
    Camera* MakeCamera(bool orthographic) {
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        auto* cam = g->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->fieldOfView = 60.0f;
        cam->orthographicSize = 5.0f;
        return cam;
    }
    // The component as a scene loads it: settings in place when it wakes.
    ResolutionAdaptive* MakeAdaptive(Camera* cam, float width, float height) {
        GameObject* g = GameObject::Create("Adaptive");
        g->SetActive(false);
        auto* a = g->AddComponent<ResolutionAdaptive>();
        a->camera = engine::Handle<Camera>(cam);
        a->width = width;
        a->height = height;
        g->SetActive(true);
        return a;
    }
};

struct ViewCase {
    const char* name;
    int screenWidth, screenHeight;
    float width, height;  // the design
    bool orthographic;
    float fieldOfView;       // after start, from 60
    float orthographicSize;  // after start, from 5
};

class ResolutionAdaptiveStartTest : public ResolutionAdaptiveTest,
                                    public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ResolutionAdaptiveStartTest, StartAdaptsTheView) {
    const ViewCase& c = GetParam();
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    Camera* cam = MakeCamera(c.orthographic);
    MakeAdaptive(cam, c.width, c.height);
    Frames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.fieldOfView);
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.orthographicSize);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ResolutionAdaptiveStartTest,
    ::testing::Values(
        // Same aspect as the design: r = 1.
        ViewCase{"SameAspectKeepsItsView", 1080, 1920, 720, 1280, false, 60.0f, 5.0f},
        // r = 2340 / 1920 = 1.21875; the view 0.9 r = 1.096875 times wider.
        ViewCase{"TallerScreenWidensTheFieldOfView", 1080, 2340, 720, 1280, false, 60.0f * 1.096875f, 5.0f},
        ViewCase{"WiderScreenKeepsItsFieldOfView", 720, 960, 1080, 1920, false, 60.0f, 5.0f},
        ViewCase{"TheSpecialScreenGets97", 1800, 2400, 720, 1280, false, 97.0f, 5.0f},
        ViewCase{"TheSpecialScreenGets97WhateverTheDesign", 1800, 2400, 1000, 1000, false, 97.0f, 5.0f},
        // Orthographic: the size follows q = design aspect / screen aspect when q > 1.
        ViewCase{"OrthographicAtTheDesignAspect", 540, 960, 1080, 1920, true, 60.0f, 5.0f},
        ViewCase{"OrthographicOnATallerScreen", 540, 1170, 1080, 1920, true, 60.0f * 1.096875f,
                 5.0f * 1.21875f},
        ViewCase{"OrthographicOnAWiderScreen", 720, 960, 1080, 1920, true, 60.0f, 5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResolutionAdaptiveTest, MainCameraAdjustWidensTheMainCameraByTheAspectRatio) {
    engine::Screen::SetSize(1080, 2340);
    Camera* cam = MakeCamera(false);
    ResolutionAdaptive* a = MakeAdaptive(nullptr, 1080, 1920);
    log().Clear();
    a->MainCameraAdjust();
    EXPECT_FLOAT_EQ(a->baseFieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.0f * 1.21875f);
    EXPECT_TRUE(log().Contains("ResolutionAdaptive: view ratio 1.218"));
}

TEST_F(ResolutionAdaptiveTest, BadSettingsLeaveTheViewWithALogLine) {
    engine::Screen::SetSize(1080, 2340);
    Camera* cam = MakeCamera(true);
    MakeAdaptive(cam, 0, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5.0f);
    EXPECT_EQ(log().Count("ResolutionAdaptive: no view change for a design of 0 x 0"), 2);

    GameObject::Destroy(cam->gameObject());
    Frames(1);
    log().Clear();
    MakeAdaptive(nullptr, 1080, 1920);
    Frames(1);
    EXPECT_TRUE(log().Contains("ResolutionAdaptive: no camera to adapt"));
}

}  // namespace
}  // namespace game::test
