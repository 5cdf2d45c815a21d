#include "framework/tools/testing/TestAudio.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "framework/core/resources/AudioMa.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(TestAudio);

void TestAudio::Start() {
    AudioMa::Init();
}

void TestAudio::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::A)) {
        AudioConfig config;
        config.fileName = kConfigFileName;
        config.ignoreTime = kConfigIgnoreTime;
        AudioMa::AddAudioConfig(config);
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Q)) AudioMa::PlayAudio(kQSound, false, 0.0f);
    if (engine::Input::GetKeyUp(engine::KeyCode::W)) AudioMa::PlayAudio(kWSound, false, 0.0f);
}

}  // namespace Corvane
