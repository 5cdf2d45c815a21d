/*
 * Tests a static table of GUI items keyed by id and the component that draws it. ShowUI writes an
 * item under an id the caller picks, AddUI takes its id from a counter, and the parameter calls
 * read or change the item's value. The table can be filled without an overlay in the scene, but it
 * is drawn only while an active object carries the component.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/imgui/ImGuiSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "framework/core/ui/QvGUITools.h"

namespace Corvane {
namespace {

using QvGUIToolsTest = test::FrameworkTest;

TEST_F(QvGUIToolsTest, OneItemPerIdAndASharedCounter) {
    QvGUITools::ShowUI(7, 1.5f);
    // A second call with the same id replaces the value, even with one of another type, and adds
    // no item.
    QvGUITools::ShowUI(7, std::string("x"));
    ASSERT_EQ(QvGUITools::dic.size(), 1u);
    EXPECT_EQ(QvGUITools::dic.at(7).type, GUIType::Label);
    EXPECT_EQ(QvGUITools::Text(QvGUITools::GetParameter(7)), "x");
    QvGUITools::RemoveUI(7);
    QvGUITools::RemoveUI(8);  // any id
    EXPECT_TRUE(QvGUITools::dic.empty());

    EXPECT_EQ(QvGUITools::AddUI(GUIType::Button, std::string("Go")), 1);
    EXPECT_EQ(QvGUITools::GetId(), 1);  // the same counter, read before it advances
    EXPECT_EQ(QvGUITools::GetId(), 2);
    // AddUI advances the counter and then uses it, while GetId reads and then advances. From 1,
    // the two GetId calls return 1 and 2 and leave 3, so this AddUI gives 4.
    EXPECT_EQ(QvGUITools::AddUI(GUIType::Label, {}), 4);

    QvGUITools::SetParameter(1, true);
    // The second argument makes the read clear the value. The item stays, so the next read finds
    // an empty value instead of throwing as an unknown id does.
    EXPECT_TRUE(std::any_cast<bool>(QvGUITools::GetParameter(1, true)));
    EXPECT_FALSE(QvGUITools::GetParameter(1).has_value());
    EXPECT_THROW(QvGUITools::GetParameter(99), std::out_of_range);
    EXPECT_THROW(QvGUITools::SetParameter(99, 1), std::out_of_range);
}

TEST_F(QvGUIToolsTest, OverlayDrawsTheTableWhileInTheScene) {
    auto device = engine::RenderDevice::CreateHeadless(320, 240);
    ASSERT_NE(device, nullptr);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    auto* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
    auto& gui = engine::Runtime::Get().GetSystem<engine::ImGuiSystem>();

    auto* overlay = engine::GameObject::Create("overlay")->AddComponent<QvGUITools>();
    Frames(1);
    EXPECT_EQ(gui.renderedTriangles(), 0);  // an empty table draws nothing

    QvGUITools::ShowUI(10, 3.25f);
    QvGUITools::ShowUI(11, std::string("knife"));
    QvGUITools::ShowUI(12, GUIType::TextField, std::string("edit"));
    const int button = QvGUITools::AddUI(GUIType::Button, std::string("Reset"));
    Frames(2);  // a new auto-sized window shows from its second frame
    EXPECT_GT(gui.renderedTriangles(), 10);
    // A button's parameter is its pressed state as a bool; the caption "Reset" is not found there.
    EXPECT_FALSE(std::any_cast<bool>(QvGUITools::GetParameter(button)));  // not pressed
    EXPECT_EQ(QvGUITools::Text(QvGUITools::GetParameter(12)), "edit");
    // The picture goes to the directory named by this variable, or to the test's temporary one if
    // it is unset.
    const char* dir = std::getenv("SLICE_SCREENSHOT_DIR");
    EXPECT_TRUE(device->SaveScreenshot(
        ((dir ? std::filesystem::path(dir) : tempDir()) / "framework_gui_overlay.png").string()));

    // The items are still in the table; drawing stops just because the overlay's object is
    // inactive.
    overlay->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(gui.renderedTriangles(), 0);
}

}  // namespace
}  // namespace Corvane
