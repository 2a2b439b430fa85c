#pragma once
// A playable clip: synthesised 16-bit mono samples and the handle of their copy in the audio
// back end. Clips are created by the AudioSystem and live as long as it does, so a pointer to one
// stays valid for the whole run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip(std::string name, std::shared_ptr<const std::vector<int16_t>> samples, int sampleRate, bool loop)
        : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), loop_(loop) {}

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return *samples_; }
    int sampleRate() const { return sampleRate_; }
    /// Seconds of sound.
    float length() const { return sampleRate_ > 0 ? float(samples_->size()) / float(sampleRate_) : 0.0f; }
    /// Authored as a loop (music); a channel decides whether it loops.
    bool loopHint() const { return loop_; }

    /// The back end's buffer holding these samples (0 before upload).
    uint32_t buffer() const { return buffer_; }
    void SetBuffer(uint32_t buffer) { buffer_ = buffer; }

private:
    std::string name_;
    std::shared_ptr<const std::vector<int16_t>> samples_;
    int sampleRate_ = 0;
    bool loop_ = false;
    uint32_t buffer_ = 0;
};
