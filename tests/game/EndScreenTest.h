#pragma once
// The end-of-level screens' fixture: the game SDK's scene (desktop device
// side answering ads, GameUtil) with the UI root under the canvas scaled
// for the 1080x1920 layout, the level controller, the knife and the SDK
// manager, a level of its own made current, and long silent clips under
// the screens' sound names so that a test can count what was played.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SdkSceneTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/sdk/SDKManager.h"

namespace game::test {

class EndScreenTest : public SdkSceneTest {
protected:
    void SetUp() override {
        SdkSceneTest::SetUp();
        auto* scaler = canvas()->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        engine::GameObject* root = MakeRect("UIRoot");
        auto* rect = root->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        Corvane::UIBasicsMa::mUIRoot = engine::Handle<engine::GameObject>(root);
        Corvane::UIBasicsMa::path = "prefabs/ui/";

        engine::GameObject::Create(LevelManager::kLevelRootName);
        LevelManager::I().guideShown = true;
        controller = engine::Handle<GameController>(
            engine::GameObject::Create("GameController")->AddComponent<GameController>());
        knife = engine::Handle<MouseSlice>(engine::GameObject::Create("Knife")->AddComponent<MouseSlice>());
        engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();

        level = engine::GameObject::Create("Level");
        info = engine::Handle<LevelInfo>(level->AddComponent<LevelInfo>());
        engine::GameObject::Create(LevelInfo::kShapesName)->transform()->SetParent(level->transform(), false);
        MakeCurrent();
        PlayerData::I().LevelNum(2);

        Corvane::AudioMa::Init();
        const auto silence = tempDir() / "silence.wav";
        WriteSilence(silence);
        for (const std::string name : {"resultStar1", "resultStar2", "resultStar3", "threeStars", "revive"})
            Corvane::AudioMa::mClipDic[name] = engine::AudioClip::LoadFromFile(silence.string(), name);
        Frames(1);  // the controller and the SDK manager start
    }

    // The fixture's level becomes the current one again.
    void MakeCurrent() { LevelManager::I().levelInfo = info; }

    // Sources playing the clip: each play of a sound takes one.
    static int Played(const std::string& clipName) {
        int n = 0;
        for (auto& data : Corvane::AudioMa::mAudioDataList)
            if (data.AS && data.AS->isPlaying() && data.AS->clip()->name() == clipName) ++n;
        return n;
    }

    // The ads asked of the device side with this ad type ("0" reward, "1" interstitial).
    int AdsPlayed(const std::string& adType) {
        int n = 0;
        for (const auto& ad : device().playedAds()) n += ad.adType == adType;
        return n;
    }

    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    engine::Handle<GameController> controller;
    engine::Handle<MouseSlice> knife;
    engine::GameObject* level = nullptr;
    engine::Handle<LevelInfo> info;
    // Level starts the device side was asked to track.
    int LevelStarts() const {
        int n = 0;
        for (const auto& e : Tracked("ReportEvent")) n += e.name == "game_in";
        return n;
    }

private:
    // 30 s of 8-bit mono silence at 8 kHz: outlasts any test.
    static void WriteSilence(const std::filesystem::path& file) {
        const std::uint32_t samples = 8000 * 30;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + samples);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(8000);
        u32(8000);
        u16(1);
        u16(8);
        out.write("data", 4);
        u32(samples);
        const std::vector<char> zero(samples, static_cast<char>(128));
        out.write(zero.data(), static_cast<std::streamsize>(zero.size()));
    }
};

}  // namespace game::test
