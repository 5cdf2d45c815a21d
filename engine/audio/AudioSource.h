#pragma once
// Plays an AudioClip. Playback is timed by the engine's unscaled time, so
// isPlaying and time behave the same with or without an audio device.
// With playOnAwake the source starts each time it is enabled.

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    ~AudioSource() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void SetMute(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from the beginning (again, if playing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

private:
    void HaltChannel();
    void ApplyVolume() const;
    double Elapsed() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    bool paused_ = false;
    double startTime_ = 0.0;  // unscaled time when play (re)started
    double pausedAt_ = 0.0;   // elapsed seconds when paused
    int channel_ = -1;
    long long playId_ = 0;  // tells this play apart on a reused channel
};

}  // namespace engine
