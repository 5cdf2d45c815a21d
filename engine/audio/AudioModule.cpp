// Registers the audio source component and the clip loader. The anchor
// symbol below is pulled in by the library's link options, so the
// registrations stay in every program that links the library.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/ComponentRegistry.h"

extern "C" {
int engine_audio_module = 1;
}

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
const bool clipLoader = [] {
    AssetLoaders::Register(AudioClip::kAssetType,
                           [](const std::string& p) -> std::shared_ptr<Asset> { return AudioClip::Load(p); });
    return true;
}();
}  // namespace

}  // namespace engine
