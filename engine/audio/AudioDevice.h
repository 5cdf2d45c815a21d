#pragma once
// The process's audio output (SDL2_mixer), opened on first use and kept
// open. When it cannot open (a machine without sound), one warning line is
// written and sounds stay silent (their timing does not depend on the
// device); ALSA's own lines go to the debug log.

namespace engine {

class AudioDevice {
public:
    // True when the mixer is open.
    static bool Open();
    static bool isOpen();
    // The mixer's output format, when open.
    static int frequency();
    static int channels();
    static int bytesPerSample();

    // Channels: Play answers the channel (or -1) and a play id; the other
    // calls act only while that play still owns the channel.
    static int Play(void* chunk, bool loop, float volume, long long& playId);
    static void Halt(int channel, long long playId);
    static void SetVolume(int channel, long long playId, float volume);
    static void Pause(int channel, long long playId);
    static void Resume(int channel, long long playId);
};

}  // namespace engine
