#pragma once
// Output through OpenAL Soft: one AL source per voice, one AL buffer per clip, and, when the
// device has the EFX extension, one low-pass filter per voice for the muffled mix.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

class OpenALBackend : public AudioBackend {
public:
    /// Opens the default device (or the named one) and makes a context current on it. Returns
    /// null, with `reason` set, when no device opens.
    static std::unique_ptr<OpenALBackend> Open(std::string& reason, const char* deviceName = nullptr);
    ~OpenALBackend() override;

    const char* description() const override { return description_.c_str(); }
    bool silent() const override { return false; }
    bool hasLowPass() const override { return efx_.available; }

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

private:
    // The EFX entry points, looked up at run time (the extension is optional).
    struct Efx {
        bool available = false;
        void (*genFilters)(int, unsigned*) = nullptr;
        void (*deleteFilters)(int, const unsigned*) = nullptr;
        void (*filteri)(unsigned, int, int) = nullptr;
        void (*filterf)(unsigned, int, float) = nullptr;
    };

    OpenALBackend() = default;
    bool Valid(Voice v) const { return v >= 0 && size_t(v) < sources_.size(); }

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    std::string description_;
    Efx efx_;
    std::vector<unsigned> sources_;
    std::vector<unsigned> filters_;  // per voice; 0 until the voice is first filtered
    std::vector<float> lowPass_;     // per voice, the gain last set
    std::vector<unsigned> buffers_;
};
