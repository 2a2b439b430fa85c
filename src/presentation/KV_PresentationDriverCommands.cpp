/*
 * Answers two driver commands with JSON snapshots of the presentation layer. Registration ties
 * each command name to a handler, which reads the manager's current state when called and throws
 * DriverError if that manager does not exist. The audio command only reads, while the effects
 * command can first emit an effect and then report.
 */
#include "presentation/KV_PresentationDriverCommands.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/driver/Driver.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ParticleSystemPool.h"
#include "presentation/KV_VFXManager.h"

namespace {
using Json = Driver::Json;

// A missing source becomes JSON null, and a source without a clip has a null "clip", so a caller
// can tell the two apart.
Json Channel(const AudioSource* source) {
    if (!source) return nullptr;
    return Json{{"enabled", source->enabled()},
                {"gain", source->gain()},
                {"output", source->outputGain()},
                {"pitch", source->pitch()},
                {"clip", source->clip() ? Json(source->clip()->name()) : Json(nullptr)}};
}

Json Audio(const Json&) {
    KV_AudioManager* audio = KV_AudioManager::instance;
    if (!audio) throw DriverError("there is no audio manager");
    AudioSystem& system = AudioSystem::Get();
    // Each optional part, such as the music clip or the mixer, turns into null when absent instead
    // of failing the whole command.
    return Json{{"silent", system.silent()},
                {"music",
                 audio->BGMSource && audio->BGMSource->clip() ? Json(audio->BGMSource->clip()->name()) : Json(nullptr)},
                {"snapshot", audio->audioMixer ? Json(audio->audioMixer->targetName()) : Json(nullptr)},
                {"channels",
                 {{"BGMSource", Channel(audio->BGMSource)},
                  {"soundSource", Channel(audio->soundSource)},
                  {"UISource", Channel(audio->UISource)},
                  {"playerSource", Channel(audio->playerSource)},
                  {"duckingSource", Channel(audio->duckingSource)}}},
                {"recent", audio->RecentlyPlayed()}};
}

Json Vfx(const Json& c) {
    KV_VFXManager* vfx = KV_VFXManager::instance;
    if (!vfx) throw DriverError("there is no effects manager");
    if (c.contains("emit")) {
        const std::string name = DriverString(c, "emit");
        // The pool is looked up before emitting, so a misspelt name is reported as an error to the
        // caller.
        if (!vfx->FindPool(name)) throw DriverError("no effect is named " + name);
        // A coordinate left out counts as 0, and z is 0 in every case: x = 3 alone emits at (3, 0,
        // 0).
        const Vector3 at{c.contains("x") ? float(DriverNumber(c, "x")) : 0.0f,
                         c.contains("y") ? float(DriverNumber(c, "y")) : 0.0f, 0.0f};
        vfx->EmitFromPosition(name, at);
    }
    // Counted after the emission above, so the reply describes the state that follows it.
    Json pools = Json::object();
    Json live = Json::object();
    for (const Ref<KV_ParticleSystemPool>& pool : vfx->particleSystemsPools) {
        if (!pool) continue;
        int showing = 0, particles = 0;
        // Uses the same test as KV_ParticleSystemPool::Take: an emitter is busy only when its
        // object is active and it is alive.
        for (const Ref<ParticleSystem>& e : pool->pool)
            if (e && e->gameObject().activeInHierarchy() && e->isAlive()) {
                ++showing;
                particles += e->particleCount();
            }
        const std::string& name = pool->gameObject().name;
        pools[name] = pool->pool.size();
        // "pools" names idle effects too, while "live" holds only those with at least one emitter
        // showing. Two busy emitters with 20 and 15 particles give emitters 2 and particles 35.
        if (showing) live[name] = Json{{"emitters", showing}, {"particles", particles}};
    }
    return Json{{"pools", pools}, {"live", live}, {"density", vfx->density()}};
}
}  // namespace

void RegisterPresentationDriverCommands(Driver& driver) {
    driver.Register("audio", Audio,
                    "the music clip playing, the mixer snapshot, each channel (enabled, gain, output, pitch, "
                    "clip) and the last sounds played by name");
    driver.Register("vfx", Vfx,
                    "pool sizes by effect name and the effects showing now; emit NAME (x, y) plays one first");
}
