#include "slicing/visuals/Dezera2RSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "slicing/object/DestroyTimer.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/visuals/Dezera2RSoundManager.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RSound);

void Dezera2RSound::Fields(engine::FieldVisitor& v) {
    v.Field("clip", clip);
}

void Dezera2RSound::Start() {
    if (auto* slicer = GetComponent<Dezera2R>()) {
        engine::Handle<Dezera2RSound> self(this);
        // Result events come while the cut origin is already marked for
        // removal at the end of the frame: it is still there to play.
        slicer->AddResultEvent([self](geometry::Slice2D& result) {
            if (Dezera2RSound* s = self.get()) s->OnSliceResult(result);
        });
    }
    if (!timer) timer = geometry::TimerHelper::Create();
}

void Dezera2RSound::OnSliceResult(geometry::Slice2D&) {
    if (!clip || !timer || timer->GetMillisecs() < kMinIntervalMs) return;
    timer->Reset();
    engine::GameObject* sound = engine::GameObject::Create(soundNamePrefix + clip->name() + soundNameSuffix);
    sound->transform()->SetParent(Dezera2RSoundManager::Get()->transform());
    auto* source = sound->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    // The source plays when it is enabled.
    source->SetEnabled(false);
    source->SetEnabled(true);
    sound->AddComponent<DestroyTimer>();
}

}  // namespace slicing
