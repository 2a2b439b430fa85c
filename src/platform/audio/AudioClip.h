#pragma once
// A playable clip: the handle of its 16-bit mono samples in the audio back end, which keeps the
// only copy (the silent back end keeps none: it needs the length alone). Clips are created by the
// AudioSystem and live as long as it does, so a pointer to one stays valid for the whole run.

#include <cstddef>
#include <cstdint>
#include <string>

class AudioClip {
public:
    AudioClip(std::string name, size_t sampleCount, int sampleRate, bool loop)
        : name_(std::move(name)), sampleCount_(sampleCount), sampleRate_(sampleRate), loop_(loop) {}

    const std::string& name() const { return name_; }
    size_t sampleCount() const { return sampleCount_; }
    int sampleRate() const { return sampleRate_; }
    /// Seconds of sound.
    float length() const { return sampleRate_ > 0 ? float(sampleCount_) / float(sampleRate_) : 0.0f; }
    /// Authored as a loop (music); a channel decides whether it loops.
    bool loopHint() const { return loop_; }

    /// The back end's buffer holding these samples (0 before upload).
    uint32_t buffer() const { return buffer_; }
    void SetBuffer(uint32_t buffer) { buffer_ = buffer; }

private:
    std::string name_;
    size_t sampleCount_ = 0;
    int sampleRate_ = 0;
    bool loop_ = false;
    uint32_t buffer_ = 0;
};
