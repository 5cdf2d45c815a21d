// The debug overlay: Dear ImGui frames follow the engine's, draw through
// our SDL-renderer backend after the UI, and hear SDL mouse events.

#include <SDL.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/imgui/ImGuiSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

class ImGuiBackendTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        device = RenderDevice::CreateHeadless(320, 240);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // device without checking it again.
        ASSERT_NE(device, nullptr);
        Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    }
    // SDL_Event is a union, so the type decides whether the motion or the button member is filled
    // in. Anything but a motion is sent as the left button, and the coordinates count from the top
    // left.
    static void Send(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Runtime::Get().GetSystem<ImGuiSystem>().HandleSdlEvent(&e);
    }
    std::shared_ptr<RenderDevice> device;
};

TEST_F(ImGuiBackendTest, OverlayDrawsAboveTheUiAndButtonsHearTheMouse) {
    // A red full-screen UI image under the overlay.
    Canvas* canvas = ui_test::MakeCanvas();
    ui_test::MakeImage(canvas->transform(), "red", {320, 240}, {0, 0}, Color::Red());

    ImGuiSystem& gui = Runtime::Get().GetSystem<ImGuiSystem>();
    int clicks = 0, passes = 0;
    gui.AddGuiCallback([&] {
        ++passes;
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(200, 120));
        ImGui::Begin("Debug");
        ImGui::Text("cut %d", 3);
        // Button returns true only in the pass where a click on it is completed, so clicks counts
        // whole presses and not frames.
        if (ImGui::Button("Reset", ImVec2(120, 40))) ++clicks;
        ImGui::End();
    });
    Frames(2);
    EXPECT_EQ(passes, 2);
    EXPECT_GT(gui.renderedTriangles(), 10);

    auto shot = device->ReadPixels();
    // GetPixel counts y from the bottom while ImGui counts from the top, hence 240 - y. The window
    // covers x 10 to 210 and y 10 to 130 from the top, so (150, 100) is inside it and (300, 200)
    // is outside.
    const Color inside = shot->GetPixel(150, 240 - 100), outside = shot->GetPixel(300, 240 - 200);
    EXPECT_GT(outside.r, 0.9f) << "the UI shows where the overlay is not";
    EXPECT_LT(inside.r, 0.8f) << "the overlay window covers the UI";

    const std::filesystem::path file = tempDir() / "imgui-overlay.png";
    ASSERT_TRUE(device->SaveScreenshot(file.string()));
    // The picture is copied out of the temporary directory only when the variable is set and not
    // empty; a copy from an earlier run is overwritten.
    if (const char* dir = std::getenv("SLICE_SCREENSHOT_DIR"); dir && *dir) {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(file, std::filesystem::path(dir) / "imgui-overlay.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The button sits under the window's title bar and text; press and
    // release on it through SDL events.
    Send(SDL_MOUSEMOTION, 60, 80);
    // Each mouse event gets a frame of its own: ImGui first has to see the pointer over the
    // window, then the button held, then released.
    Frames(1);
    EXPECT_TRUE(gui.WantCaptureMouse());
    Send(SDL_MOUSEBUTTONDOWN, 60, 80);
    Frames(1);
    Send(SDL_MOUSEBUTTONUP, 60, 80);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImGuiBackendTest, GuiPassesRunWithoutADevice) {
    // Takes away the device that SetUp installed. The callbacks must still run once a frame, with
    // nothing to draw to.
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(nullptr);
    ImGuiSystem& gui = Runtime::Get().GetSystem<ImGuiSystem>();
    int passes = 0;
    const int id = gui.AddGuiCallback([&] {
        ++passes;
        ImGui::Text("no device");
    });
    Frames(3);
    EXPECT_EQ(passes, 3);
    // The id returned when the callback was added is what removes it; the count then stays at 3
    // through the next frame.
    gui.RemoveGuiCallback(id);
    Frames(1);
    EXPECT_EQ(passes, 3);
}

}  // namespace
