// The game's first scene, headless: bodies fall and settle, the scripted
// cut slices the crates it crosses into pieces, and nothing logs an error.

#include <filesystem>
#include <set>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "slicing/Dezera2R.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class FirstSceneTest : public test_support::EngineTest {};

TEST_F(FirstSceneTest, ScriptedCutSlicesTheCratesIntoPieces) {
    Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    Resources::RegisterBuiltInLoaders();
    auto device = RenderDevice::CreateHeadless(270, 480);
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
    ASSERT_TRUE(Runtime::Get().scenes().LoadScene("Main"));
    const int before = slicing::Dezera2R::GetListCount();
    EXPECT_EQ(before, 4);  // three crates and the hexagon
    Frames(130, 1.0f / 60.0f);  // the cut comes after 1.5 s
    EXPECT_TRUE(log().Contains("cut 2 objects"));
    EXPECT_EQ(slicing::Dezera2R::GetListCount(), before + 2) << "two origins became four pieces";
    EXPECT_EQ(GameObject::Find("Crate A"), nullptr);
    EXPECT_NE(GameObject::Find("Crate B"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0);

    const auto file = tempDir() / "first.png";
    ASSERT_TRUE(device->SaveScreenshot(file.string()));
    auto shot = Texture::LoadFromFile(file.string());
    ASSERT_NE(shot, nullptr);
    std::set<std::tuple<int, int, int>> colours;
    for (const Color& c : shot->GetPixels())
        colours.insert({static_cast<int>(c.r * 8), static_cast<int>(c.g * 8), static_cast<int>(c.b * 8)});
    EXPECT_GE(colours.size(), 5u);
    Paths::SetAssetsRoot({});
}

}  // namespace
