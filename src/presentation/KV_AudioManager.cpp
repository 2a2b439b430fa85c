/*
 * Routes sound records to the engine's channels and keeps the music, mix and volumes in step with
 * the game. Awake fetches the AudioSystem, its channels and the snapshots, and until then system_
 * is null and nothing plays or fades. A name is resolved to a record, the record's type picks the
 * channel, and one of its variants is drawn for it. The two fades run as coroutines whose ids,
 * crossFade_ and uiFade_, let a newer request stop the one in progress.
 */
#include "presentation/KV_AudioManager.h"

#include <algorithm>
#include <array>

#include "content/KV_Database.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "presentation/KV_LogTags.h"

namespace {

// Menus and screens over the game soften the mix; the home and boot scenes bring it back.
constexpr std::array<std::string_view, 2> kDefaultScenes{"S_Boot", "S_Home"};
constexpr std::array<std::string_view, 10> kMuffledScenes{
    "S_Nest",     "S_Store",       "S_Postgame",        "S_EggOpening",  "S_MisteryEggOpening",
    "S_Settings", "S_EggObtained", "S_DragonSelection", "S_Progression", "S_Quests"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (auto n : names)
        if (n == name) return true;
    return false;
}
}  // namespace

void KV_AudioManager::Awake() {
    // An instance that fails to register returns with system_ still null, which keeps its playing
    // and fading methods idle.
    if (!RegisterSingleton()) return;
    system_ = &AudioSystem::Get();
    // Synthesised once, when the first scene creates the manager.
    if (system_->clipCount() == 0) system_->LoadClips(AudioSystem::DefaultClipFolder());
    // Records set beforehand win over the database's; with neither, the list stays empty and every
    // name is reported missing.
    if (audioClips.empty() && KV_Database::IsLoaded()) audioClips = KV_Database::Get().audioClips;
    // Room for the longest name in every entry of the recent list, so that a sound never allocates.
    size_t longest = 0;
    for (const KV_AudioClip& record : audioClips) longest = std::max(longest, record.name.size());
    for (std::string& name : recent_) name.reserve(longest);
    BGMSource = &system_->Source(AudioChannel::Music);
    soundSource = &system_->Source(AudioChannel::Sound);
    UISource = &system_->Source(AudioChannel::UI);
    playerSource = &system_->Source(AudioChannel::Player);
    duckingSource = &system_->Source(AudioChannel::Ducking);
    BGMSource->SetLoop(true);  // the music channel always loops its clip
    audioMixer = &system_->mixer();
    defaultSnapshot = audioMixer->Snapshot("default");
    muffedSnapshot = audioMixer->Snapshot("muffled");
}

void KV_AudioManager::OnEnable() {
    // Only the registered instance subscribes, so one scene load never starts two snapshot blends.
    if (instance != this) return;
    sceneLoadedToken_ = Runtime::Current().sceneLoaded.Subscribe([this](Scene& scene) { SceneLoadedHandler(scene); });
}

void KV_AudioManager::OnDisable() {
    if (sceneLoadedToken_) Runtime::Current().sceneLoaded.Unsubscribe(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    crossFade_ = uiFade_ = 0;  // routines end with the component
}

// Linear search, so the first of two records with the same name wins. The pointer refers into
// audioClips and dangles once that vector is reassigned or grows.
const KV_AudioClip* KV_AudioManager::FindAudioClip(std::string_view name) const {
    for (const auto& record : audioClips)
        if (record.name == name) return &record;
    return nullptr;
}

void KV_AudioManager::PlayAudioClip(std::string_view name) {
    const KV_AudioClip* record = FindAudioClip(name);
    if (!record) {
        ReportMissing("No sound record is named \"" + std::string(name) + "\"");
        return;
    }
    PlayAudioClip(*record);
}

void KV_AudioManager::PlayAudioClip(const KV_AudioClip& record) {
    if (!system_) return;
    if (record.clips.empty()) {
        ReportMissing("The sound record \"" + record.name + "\" has no clip");
        return;
    }
    // A one-shot plays over the channel's own clip, so effects can overlap and music keeps going.
    GetAudioSourceType(record)->PlayOneShot(system_->Clip(record.GetClip()));
    // recentNext_ counts every play and only the index wraps: the 17th play has index 16 and
    // overwrites slot 0.
    recent_[recentNext_ % kRecentCount].assign(record.name);
    ++recentNext_;
}

std::vector<std::string> KV_AudioManager::RecentlyPlayed() const {
    std::vector<std::string> names;
    // After 20 plays this starts at 4 and reads slots 4 to 15, then 0 to 3, which is oldest first.
    // Up to 16 plays it starts at 0, so unused slots are never returned.
    const size_t first = recentNext_ > kRecentCount ? recentNext_ - kRecentCount : 0;
    for (size_t i = first; i < recentNext_; ++i) names.push_back(recent_[i % kRecentCount]);
    return names;
}

AudioSource* KV_AudioManager::GetAudioSourceType(const KV_AudioClip& record) const {
    switch (record.type) {
        case AudioClipType::BGM:
            return BGMSource;
        case AudioClipType::Ambience:
        case AudioClipType::Sound:
            return soundSource;
        case AudioClipType::UI:
            return UISource;
        case AudioClipType::Player:
            return playerSource;
        case AudioClipType::Ducking:
            return duckingSource;
    }
    // Reached only by a type value outside the enumerators above; it falls back to the sound
    // channel rather than to null.
    return soundSource;
}

void KV_AudioManager::CrossFadeClip(const KV_AudioClip* record) {
    if (!system_) return;
    if (!record) {
        ReportMissing("A cross-fade was asked for with no music record");
        return;
    }
    AudioSource* channel = GetAudioSourceType(*record);
    const AudioClip* drawn = system_->Clip(record->GetClip());
    if (!drawn) return;  // logged by the lookup; the music stays as it is
    // Clips are compared by pointer. Music already on the channel is not restarted; at most an
    // unfinished fade away from it is undone.
    if (channel->clip() == drawn) {
        CancelCrossFade(channel);
        return;
    }
    StopCoroutine(crossFade_);  // a newer cross-fade replaces one in progress
    crossFade_ = StartCoroutine(CrossFadeRoutine(channel, record));
}

// Fades out for one second, swaps the clip while the channel is silent, then fades in for another.
// The channel must be silent at the swap, or the change would be heard as a cut.
Routine KV_AudioManager::CrossFadeRoutine(AudioSource* channel, const KV_AudioClip* record) {
    // Real time, so a pause or slow motion never leaves the music half faded.
    channel->CompleteFade();
    channel->FadeGain(0, kCrossFadeSeconds);
    co_await WaitForSecondsRealtime(kCrossFadeSeconds);
    channel->SetClip(system_->Clip(record->GetClip()));
    // Asked after the wait, so the world current at the moment of the swap decides the start
    // position. Either callback may be unset, in which case the music starts at 0.
    const KV_AudioClip* worldMusic = currentWorldMusic ? currentWorldMusic() : nullptr;
    const bool firstWorldsOwnMusic = channel == BGMSource && currentWorldId && currentWorldId() == 0 && worldMusic &&
                                     worldMusic->name == record->name;
    // World 0 playing its own music on the music channel starts at 26 s; the same record in world
    // 1, or another record in world 0, starts at 0.
    channel->SetTime(firstWorldsOwnMusic ? kFirstWorldMusicStart : 0.0f);
    channel->Play();
    channel->FadeGain(1, kCrossFadeSeconds);
    // Cleared as the fade-in begins, so from here CancelCrossFade returns early and leaves the
    // rising gain alone.
    crossFade_ = 0;
}

void KV_AudioManager::CancelCrossFade(AudioSource* channel) {
    if (!crossFade_) return;
    StopCoroutine(crossFade_);
    crossFade_ = 0;
    // The music it was fading out stays: bring it back up from wherever the fade had got to.
    channel->FadeGain(1, kCrossFadeSeconds * (1 - channel->gain()));
}

void KV_AudioManager::CrossFadeUISource() {
    if (!system_) return;
    StopCoroutine(uiFade_);
    uiFade_ = StartCoroutine(UIFadeRoutine());
}

Routine KV_AudioManager::UIFadeRoutine() {
    UISource->CompleteFade();
    UISource->FadeGain(0, kUIFadeSeconds);
    co_await WaitForSecondsRealtime(kUIFadeSeconds);
    // Cleared only once silent; the gain then goes back up so that later interface sounds can be
    // heard.
    UISource->SetClip(nullptr);
    UISource->FadeGain(1, kUIFadeSeconds);
    uiFade_ = 0;
}

void KV_AudioManager::TransitionToDefaultSnapshot() {
    if (audioMixer && defaultSnapshot) audioMixer->TransitionTo(*defaultSnapshot, kSnapshotSeconds);
}

void KV_AudioManager::TransitionToMuffedSnapshot() {
    if (audioMixer && muffedSnapshot) audioMixer->TransitionTo(*muffedSnapshot, kSnapshotSeconds);
}

// Reads the preferences anew on each call and does not watch them, so it has to be called after
// either one changes.
void KV_AudioManager::UpdateVolumes() {
    if (!system_) return;
    const bool music = Preferences::Get().GetInt("MusicEnabled", 1) != 0;
    const bool sound = Preferences::Get().GetInt("SoundEnabled", 1) != 0;
    BGMSource->SetEnabled(music);
    for (AudioSource* s : {soundSource, UISource, playerSource, duckingSource}) s->SetEnabled(sound);
}

// Leaves the interface, player and ducking channels at their own speed.
void KV_AudioManager::SetPitch(float pitch) {
    if (!system_) return;
    BGMSource->SetPitch(pitch);
    soundSource->SetPitch(pitch);
}

// A scene in neither list leaves the current mix as it is.
void KV_AudioManager::SceneLoadedHandler(Scene& scene) {
    if (Contains(kDefaultScenes, scene.name()))
        TransitionToDefaultSnapshot();
    else if (Contains(kMuffledScenes, scene.name()))
        TransitionToMuffedSnapshot();
}

void KV_AudioManager::ReportMissing(const std::string& what) {
    // The message itself is the key: insert succeeds only the first time, so a sound missing on
    // every frame logs one warning.
    if (reported_.insert(what).second) Log(LogTag::Audio, "<color=red>" + what + "</color>", LogLevel::Warning);
}
