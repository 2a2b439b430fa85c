#pragma once
// The back end used with no sound device (headless runs, tests, a machine without audio): every
// voice keeps its buffer, gain, pitch, loop flag, filter and position, and playing voices move on
// by the frame's real time × pitch, ending (or wrapping, when looping) at the buffer's end.

#include <vector>

#include "platform/audio/AudioBackend.h"

class SilentAudioBackend : public AudioBackend {
public:
    struct VoiceState {
        Buffer buffer = 0;
        bool playing = false;
        bool looping = false;
        float gain = 1;
        float pitch = 1;
        float offset = 0;
        float lowPass = 1;
    };

    const char* description() const override { return "silent"; }
    bool silent() const override { return true; }
    bool hasLowPass() const override { return true; }

    Buffer CreateBuffer(const int16_t* samples, size_t count, int sampleRate) override;
    void DeleteBuffer(Buffer buffer) override;
    Voice CreateVoice() override;
    void SetBuffer(Voice voice, Buffer buffer) override;
    void Play(Voice voice) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetGain(Voice voice, float gain) override;
    void SetPitch(Voice voice, float pitch) override;
    void SetLooping(Voice voice, bool looping) override;
    void SetOffset(Voice voice, float seconds) override;
    float Offset(Voice voice) const override;
    void SetLowPass(Voice voice, float gainHF) override;
    void Advance(float realSeconds) override;

    /// Read-back for tests.
    const VoiceState& State(Voice voice) const { return voices_[size_t(voice)]; }

private:
    bool Valid(Voice v) const { return v >= 0 && size_t(v) < voices_.size(); }
    float BufferLength(Buffer b) const { return b > 0 && b <= lengths_.size() ? lengths_[b - 1] : 0.0f; }

    std::vector<VoiceState> voices_;
    std::vector<float> lengths_;  // seconds per buffer (index = id - 1); deleted ones are 0
};
