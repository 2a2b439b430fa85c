/*
 * Carries out the back end's operations with OpenAL calls. Open acquires the device and the
 * context, then looks up the optional filter functions; the destructor releases everything in
 * reverse dependency order. A voice is an index into three parallel vectors holding its source,
 * its filter and its last low-pass value. Entries are not removed while the back end lives, so an
 * index stays good. A voice that could not be created is -1, and calls on it do nothing or return
 * a neutral value.
 */
#include "platform/audio/OpenALBackend.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

namespace {
ALCdevice* Device(void* d) { return static_cast<ALCdevice*>(d); }
ALCcontext* Context(void* c) { return static_cast<ALCcontext*>(c); }

template <typename F>
F Lookup(const char* name) {
    return reinterpret_cast<F>(alGetProcAddress(name));
}
}  // namespace

// Each failure undoes the steps before it, so nothing stays open when null is returned. `reason`
// is written only on failure. A null deviceName asks OpenAL for its default device.
std::unique_ptr<OpenALBackend> OpenALBackend::Open(std::string& reason, const char* deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        reason = "no sound device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        reason = "the sound device refused a context";
        return nullptr;
    }
    // From here the backend owns the device and the context, and its destructor releases them.
    std::unique_ptr<OpenALBackend> backend(new OpenALBackend());
    backend->device_ = device;
    backend->context_ = context;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    backend->description_ = std::string("OpenAL Soft on ") + (name ? name : "the default device");

    if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        Efx& e = backend->efx_;
        e.genFilters = Lookup<decltype(e.genFilters)>("alGenFilters");
        e.deleteFilters = Lookup<decltype(e.deleteFilters)>("alDeleteFilters");
        e.filteri = Lookup<decltype(e.filteri)>("alFilteri");
        e.filterf = Lookup<decltype(e.filterf)>("alFilterf");
        // The filters are used only if all four functions were found; otherwise SetLowPass returns
        // at once and the mix is heard through gain alone.
        e.available = e.genFilters && e.deleteFilters && e.filteri && e.filterf;
    }
    if (!backend->efx_.available) backend->description_ += " (no EFX: the muffled mix only lowers gain)";
    alListenerf(AL_GAIN, 1.0f);
    return backend;
}

// Sources go first, since OpenAL refuses to delete a buffer that is still attached to one. The
// context is made non-current before it is destroyed, and the device can close only after its
// context is gone.
OpenALBackend::~OpenALBackend() {
    if (!sources_.empty()) {
        for (ALuint s : sources_) alSourceStop(s);
        alDeleteSources(ALsizei(sources_.size()), sources_.data());
    }
    for (unsigned f : filters_)
        if (f && efx_.available) efx_.deleteFilters(1, &f);
    if (!buffers_.empty()) alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(Context(context_));
    if (device_) alcCloseDevice(Device(device_));
}

AudioBackend::Buffer OpenALBackend::CreateBuffer(const int16_t* samples, size_t count, int sampleRate) {
    // OpenAL keeps an error until it is read, so an old one is cleared here; otherwise the check
    // below could blame this call for an earlier failure.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The size is in bytes: 1000 samples of 16 bits make 2000. OpenAL copies the data, so the
    // caller may free its samples afterwards.
    alBufferData(buffer, AL_FORMAT_MONO16, samples, ALsizei(count * sizeof(int16_t)), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.push_back(buffer);
    return buffer;
}

void OpenALBackend::DeleteBuffer(Buffer buffer) {
    // Only buffers made by CreateBuffer and not yet deleted are found, so 0 or a second delete of
    // the same buffer is ignored.
    auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
    if (it == buffers_.end()) return;
    // A buffer still attached to a source cannot be deleted: detach it everywhere first.
    for (ALuint s : sources_) {
        ALint attached = 0;
        alGetSourcei(s, AL_BUFFER, &attached);
        if (ALuint(attached) == buffer) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
    }
    ALuint b = buffer;
    alDeleteBuffers(1, &b);
    buffers_.erase(it);
}

AudioBackend::Voice OpenALBackend::CreateVoice() {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;
    // Plain stereo-centred playback: no distance or direction.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    // The three vectors must grow together, because one index serves them all. Filter 0 with
    // low-pass 1 matches a new source, which has no filter attached.
    sources_.push_back(source);
    filters_.push_back(0);
    lowPass_.push_back(1);
    return Voice(sources_.size() - 1);
}

void OpenALBackend::SetBuffer(Voice v, Buffer buffer) {
    if (!Valid(v)) return;
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first. Buffer 0
    // detaches the current one.
    alSourceStop(sources_[size_t(v)]);
    alSourcei(sources_[size_t(v)], AL_BUFFER, ALint(buffer));
}

void OpenALBackend::Play(Voice v) {
    if (Valid(v)) alSourcePlay(sources_[size_t(v)]);
}

void OpenALBackend::Stop(Voice v) {
    if (!Valid(v)) return;
    alSourceStop(sources_[size_t(v)]);
    alSourceRewind(sources_[size_t(v)]);
}

bool OpenALBackend::IsPlaying(Voice v) const {
    if (!Valid(v)) return false;
    // Starting from AL_STOPPED makes a failed query read as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[size_t(v)], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenALBackend::SetGain(Voice v, float gain) {
    if (Valid(v)) alSourcef(sources_[size_t(v)], AL_GAIN, std::max(0.0f, gain));
}

void OpenALBackend::SetPitch(Voice v, float pitch) {
    // A pitch of 0 would freeze the source for good on some devices; a tiny one sounds the same.
    if (Valid(v)) alSourcef(sources_[size_t(v)], AL_PITCH, std::max(0.001f, pitch));
}

void OpenALBackend::SetLooping(Voice v, bool looping) {
    if (Valid(v)) alSourcei(sources_[size_t(v)], AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenALBackend::SetOffset(Voice v, float seconds) {
    if (!Valid(v)) return;
    alGetError();
    alSourcef(sources_[size_t(v)], AL_SEC_OFFSET, std::max(0.0f, seconds));
    alGetError();  // an offset past the end is refused; the caller keeps its own position
}

float OpenALBackend::Offset(Voice v) const {
    if (!Valid(v)) return 0;
    ALfloat seconds = 0;
    alGetSourcef(sources_[size_t(v)], AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALBackend::SetLowPass(Voice v, float gainHF) {
    if (!Valid(v) || !efx_.available) return;
    size_t i = size_t(v);
    // Clamping comes before the comparison so that 1.2 and 1 count as the same setting and cause
    // no further calls.
    gainHF = std::clamp(gainHF, 0.0f, 1.0f);
    if (gainHF == lowPass_[i]) return;
    lowPass_[i] = gainHF;
    // Fully open needs no filter, so it is detached. The filter object is kept for the next time:
    // going 1, 0.3, 1, 0.5 creates it at 0.3 and reuses it at 0.5.
    if (gainHF >= 1.0f) {
        alSourcei(sources_[i], AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    if (!filters_[i]) {
        efx_.genFilters(1, &filters_[i]);
        efx_.filteri(filters_[i], AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        // The overall gain stays at 1, so the filter lowers only the high frequencies and the
        // level remains the work of SetGain.
        efx_.filterf(filters_[i], AL_LOWPASS_GAIN, 1.0f);
    }
    efx_.filterf(filters_[i], AL_LOWPASS_GAINHF, gainHF);
    // A source copies the filter's settings when it is attached, so attach again after a change.
    alSourcei(sources_[i], AL_DIRECT_FILTER, ALint(filters_[i]));
}
