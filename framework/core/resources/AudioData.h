#pragma once
// One pooled audio source and the type of its last sound.

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "framework/core/resources/EAudioType.h"

namespace Corvane {

struct AudioData {
    EAudioType audioType = EAudioType::Common;
    engine::Handle<engine::AudioSource> AS;
};

}  // namespace Corvane
