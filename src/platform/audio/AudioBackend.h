#pragma once
// What the audio system needs from an output: sample buffers and voices that play them. The
// OpenAL back end plays through a device; the silent back end keeps the same state and plays its
// voices on by the frame's real time, so everything above it behaves the same with no device.

#include <cstddef>
#include <cstdint>

class AudioBackend {
public:
    using Buffer = uint32_t;  ///< 0 = none
    using Voice = int;        ///< -1 = none

    virtual ~AudioBackend() = default;

    /// A short description for the log ("OpenAL Soft on <device>", "silent").
    virtual const char* description() const = 0;
    virtual bool silent() const = 0;
    /// Whether SetLowPass has an audible effect.
    virtual bool hasLowPass() const = 0;

    /// Copies mono 16-bit samples into a new buffer; 0 on failure.
    virtual Buffer CreateBuffer(const int16_t* samples, size_t count, int sampleRate) = 0;
    virtual void DeleteBuffer(Buffer buffer) = 0;

    /// A new voice, or -1 when the output has none left.
    virtual Voice CreateVoice() = 0;
    /// Attaches a buffer (0 detaches); stops the voice.
    virtual void SetBuffer(Voice voice, Buffer buffer) = 0;
    /// Starts (or restarts) from the voice's offset.
    virtual void Play(Voice voice) = 0;
    /// Stops and rewinds to the start.
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    /// Playback speed; 1 = as recorded, 0.5 = an octave lower and twice as long.
    virtual void SetPitch(Voice voice, float pitch) = 0;
    virtual void SetLooping(Voice voice, bool looping) = 0;
    /// Playback position in seconds of the buffer.
    virtual void SetOffset(Voice voice, float seconds) = 0;
    virtual float Offset(Voice voice) const = 0;
    /// High-frequency gain of the voice's low-pass filter; 1 = no filtering.
    virtual void SetLowPass(Voice voice, float gainHF) = 0;

    /// Called once a frame with its real seconds (the silent back end plays its voices on).
    virtual void Advance(float /*realSeconds*/) {}
};
