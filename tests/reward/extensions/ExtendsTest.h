#pragma once
// The extensions' fixture: the reward server fixture over an assets folder
// that is the game's own but for the extensions' configuration, which each
// test writes, and a page template of its own.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "reward/core/services/ExtendsSceneType.h"
#include "tests/reward/core/RewardServerTest.h"

namespace Torvik::Bramble::RvSDKExtends::test {

class ExtendsTest : public RvSDK::test::RewardServerTest {
protected:
    static constexpr const char* kPagePath = "testviews/ExtendsPage";
    static constexpr const char* kConfigFile = "settings/SDKExtendsResConfig.json";

    void SetUp() override {
        RewardServerTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path real = engine::Paths::AssetsRoot();
        assets_ = tempDir() / "assets";
        fs::create_directories(assets_ / "settings");
        fs::create_directories(assets_ / "testviews");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "settings")
                fs::create_directory_symlink(entry.path(), assets_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(real / "settings"))
            if (entry.path().filename() != "SDKExtendsResConfig.json")
                fs::create_symlink(entry.path(), assets_ / "settings" / entry.path().filename());
        Write("testviews/ExtendsPage.json", PageTemplate(1).dump());
        engine::Paths::SetAssetsRoot(assets_);
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        RewardServerTest::TearDown();
        engine::Paths::SetAssetsRoot({});
        engine::Resources::ClearCache();
    }

    // Writes a file of the assets folder.
    void Write(const std::string& path, const std::string& text) { std::ofstream(assets_ / path) << text; }

    // The configuration with one entry per scene, each of the test's page.
    void Configure(std::initializer_list<RvSDK::ExtendsSceneType> scenes) {
        nlohmann::json rows = nlohmann::json::array();
        for (auto scene : scenes)
            rows.push_back({{"type", static_cast<int>(scene)}, {"view", kPagePath}, {"sortingOrder", 700}});
        Write(kConfigFile,
              nlohmann::json{{"uiConfig", rows}, {"shareConfig", nlohmann::json::object()}}.dump());
    }

    // A page: a canvas at the reference size with the extensions' base view
    // and the opening animation of `aniType`.
    static nlohmann::json PageTemplate(int aniType) {
        return {{"name", "ExtendsPage(Clone)"},
                {"components",
                 {{{"type", "RectTransform"}},
                  {{"type", "Canvas"}, {"overrideSorting", true}},
                  {{"type", "CanvasScaler"}, {"uiScaleMode", 1}, {"referenceResolution", {1080, 1920}}},
                  {{"type", "RvExtendsView"}},
                  {{"type", "RvViewAni"}, {"viewType", aniType}}}}};
    }

private:
    std::filesystem::path assets_;
};

}  // namespace Torvik::Bramble::RvSDKExtends::test
