/*
 * Keeps the bookkeeping of playback without producing sound. CreateBuffer stores just a length in
 * seconds, and voices refer to buffers by id. Play only marks a voice as running; its position
 * moves when Advance is called, which also ends or wraps it. The voice methods here ignore an
 * invalid voice, and the getters answer false or 0 for it.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cmath>

AudioBackend::Buffer SilentAudioBackend::CreateBuffer(const int16_t*, size_t count, int sampleRate) {
    lengths_.push_back(sampleRate > 0 ? float(count) / float(sampleRate) : 0.0f);
    // Ids start at 1 because 0 means no buffer, and an id is not reused since DeleteBuffer keeps
    // the entry.
    return Buffer(lengths_.size());
}

void SilentAudioBackend::DeleteBuffer(Buffer buffer) {
    if (buffer > 0 && buffer <= lengths_.size()) lengths_[buffer - 1] = 0;
    for (auto& v : voices_)
        if (v.buffer == buffer) v = VoiceState{};
}

AudioBackend::Voice SilentAudioBackend::CreateVoice() {
    voices_.emplace_back();
    return Voice(voices_.size() - 1);
}

void SilentAudioBackend::SetBuffer(Voice v, Buffer buffer) {
    if (!Valid(v)) return;
    voices_[size_t(v)].buffer = buffer;
    Stop(v);
}

void SilentAudioBackend::Play(Voice v) {
    if (!Valid(v)) return;
    auto& s = voices_[size_t(v)];
    // The offset is left alone, so playback starts where SetOffset put it.
    s.playing = s.buffer != 0 && BufferLength(s.buffer) > 0;
    if (!s.playing) s.offset = 0;
}

void SilentAudioBackend::Stop(Voice v) {
    if (!Valid(v)) return;
    voices_[size_t(v)].playing = false;
    voices_[size_t(v)].offset = 0;
}

bool SilentAudioBackend::IsPlaying(Voice v) const { return Valid(v) && voices_[size_t(v)].playing; }
void SilentAudioBackend::SetGain(Voice v, float gain) {
    if (Valid(v)) voices_[size_t(v)].gain = gain;
}
void SilentAudioBackend::SetPitch(Voice v, float pitch) {
    if (Valid(v)) voices_[size_t(v)].pitch = pitch;
}
void SilentAudioBackend::SetLooping(Voice v, bool looping) {
    if (Valid(v)) voices_[size_t(v)].looping = looping;
}
void SilentAudioBackend::SetOffset(Voice v, float seconds) {
    if (!Valid(v)) return;
    // The limit is the current buffer's length, so SetBuffer comes first: without a buffer the
    // offset can only be 0.
    float length = BufferLength(voices_[size_t(v)].buffer);
    voices_[size_t(v)].offset = seconds < 0 ? 0 : (seconds > length ? length : seconds);
}
float SilentAudioBackend::Offset(Voice v) const { return Valid(v) ? voices_[size_t(v)].offset : 0.0f; }
void SilentAudioBackend::SetLowPass(Voice v, float gainHF) {
    if (Valid(v)) voices_[size_t(v)].lowPass = gainHF;
}

void SilentAudioBackend::Advance(float realSeconds) {
    for (auto& v : voices_) {
        if (!v.playing) continue;
        float length = BufferLength(v.buffer);
        v.offset += realSeconds * v.pitch;
        if (v.offset < length) continue;
        if (v.looping && length > 0) {
            // Keeps the overshoot: 1.2 s into a 1 s loop goes on from 0.2 s.
            v.offset = std::fmod(v.offset, length);
        } else {
            v.playing = false;
            v.offset = 0;
        }
    }
}
