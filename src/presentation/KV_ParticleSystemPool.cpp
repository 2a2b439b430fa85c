/*
 * Lends out the emitters of one effect and puts them to rest after their burst. CollectEmitters
 * builds `pool` and `offAt_` together, so one index means the same emitter in both; Take picks an
 * emitter, ScheduleOff notes its end time, and SwitchOffFinished must be called regularly to act
 * on it.
 */
#include "presentation/KV_ParticleSystemPool.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/time/Time.h"

void KV_ParticleSystemPool::CollectEmitters() {
    pool.clear();
    for (Transform* child : gameObject().transform.children())
        if (auto* emitter = child->gameObject().GetComponent<ParticleSystem>()) pool.emplace_back(emitter);
    offAt_.assign(pool.size(), 0.0);
}

ParticleSystem* KV_ParticleSystemPool::Take() {
    // An emitter on an inactive object counts as free even if it still reports being alive.
    for (Ref<ParticleSystem>& emitter : pool)
        if (emitter && !(emitter->gameObject().activeInHierarchy() && emitter->isAlive())) return emitter.Get();
    return pool.empty() ? nullptr : pool.front().Get();
}

void KV_ParticleSystemPool::ScheduleOff(ParticleSystem& emitter, float seconds) {
    for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == &emitter) offAt_[i] = Time::time() + double(seconds);
}

void KV_ParticleSystemPool::SwitchOffFinished() {
    const double now = Time::time();
    for (size_t i = 0; i < pool.size(); ++i) {
        // Zero means nothing is due, so an emitter that was never scheduled is left alone.
        if (offAt_[i] == 0.0 || now < offAt_[i]) continue;
        ParticleSystem* emitter = pool[i].Get();
        if (!emitter) continue;
        // Particles that outlive the cycle keep it on until they are gone.
        if (emitter->isAlive()) continue;
        offAt_[i] = 0.0;
        emitter->gameObject().SetActive(false);
    }
}
