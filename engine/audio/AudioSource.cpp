/*
 * Plays a clip through AudioDevice but times it on its own clock, so playback state follows flags
 * and unscaled time, not the mixer. Play keeps the channel and play id that later calls hand back
 * to the device. Disabling the source, changing its clip or destroying it halts the channel.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
double Now() {
    return Runtime::Get().time.unscaledTime;
}
}  // namespace

AudioSource::~AudioSource() {
    HaltChannel();
}

void AudioSource::Fields(FieldVisitor& v) {
    v.Field("clip", clip_);
    v.Field("volume", volume_);
    v.Field("loop", loop_);
    v.Field("mute", mute_);
    v.Field("playOnAwake", playOnAwake_);
    // Runs after the visitor, which may have written volume_. NaN would pass through clamp
    // unchanged, so a value that is not finite becomes 1.
    volume_ = std::isfinite(volume_) ? std::clamp(volume_, 0.0f, 1.0f) : 1.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Halts first, because the channel was started on the old clip's chunk.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    if (!std::isfinite(v)) {
        Log::Error("AudioSource: volume must be finite");
        return;
    }
    volume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    AudioDevice::SetVolume(channel_, playId_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
    HaltChannel();
    playing_ = false;
    paused_ = false;
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warningf("AudioSource on \"{}\": cannot play while disabled", name());
        return;
    }
    playing_ = true;
    startTime_ = Now();
    // Without a device this gives -1 and play id 0; playing_ stays true, so the timing runs on in
    // silence.
    channel_ = AudioDevice::Play(clip_->chunk(), loop_, mute_ ? 0.0f : volume_, playId_);
}

void AudioSource::Stop() {
    HaltChannel();
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!isPlaying() || paused_) return;
    // Read before paused_ is set, since Elapsed then answers pausedAt_ itself.
    pausedAt_ = Elapsed();
    paused_ = true;
    AudioDevice::Pause(channel_, playId_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Started at 10 and paused at 13, pausedAt_ is 3; resuming at 20 sets the start to 17, so
    // Elapsed continues from 3.
    startTime_ = Now() - pausedAt_;
    AudioDevice::Resume(channel_, playId_);
}

void AudioSource::HaltChannel() {
    AudioDevice::Halt(channel_, playId_);
    channel_ = -1;
    playId_ = 0;
}

double AudioSource::Elapsed() const {
    return paused_ ? pausedAt_ : Now() - startTime_;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    if (paused_) return false;
    return loop_ ? clip_->length() > 0.0f : Elapsed() < clip_->length();
}

float AudioSource::time() const {
    if (!playing_ || !clip_) return 0.0f;
    const double len = clip_->length();
    const double t = Elapsed();
    if (len <= 0.0) return 0.0f;
    // At 19 s into an 8 s clip, a loop answers 3 and a single play 8.
    return static_cast<float>(loop_ ? std::fmod(t, len) : std::min(t, len));
}

}  // namespace engine
