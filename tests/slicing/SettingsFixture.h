#pragma once
// An engine test whose assets folder is a fresh temporary one, so each test
// decides whether a settings profile exists and what it says.

#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "tests/support/EngineFixture.h"

namespace slicing_tests {

class SettingsTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(tempDir() / "assets" / "settings");
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
    }
    void TearDown() override {
        engine::Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    void WriteProfile(const std::string& json) {
        std::ofstream(tempDir() / "assets" / (slicing::Dezera2RSettings::profilePath + ".json")) << json;
    }
    // Forgets the loaded profile and its cached asset, then writes a new one.
    void ReplaceProfile(const std::string& json) {
        slicing::Dezera2RSettings::profile.reset();
        engine::Resources::ClearCache();
        WriteProfile(json);
    }
    int MissingProfileWarnings() { return log().Count(slicing::Dezera2RSettings::missingProfileWarning); }
};

}  // namespace slicing_tests
