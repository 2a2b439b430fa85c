#pragma once
// The ready emitters of one pooled effect. Its object's name is the effect's name; its emitters
// are its children's, in order. Each emitter remembers when its one-shot ends, so the effects
// manager can switch it off then without a routine (and the memory one would take) per burst.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ParticleSystem;

class KV_ParticleSystemPool : public Component {
public:
    std::vector<Ref<ParticleSystem>> pool;
    /// Particles per burst at full effect density (the effect record's count).
    int fullCount = 0;

    /// Fills `pool` from the children's emitters, in order.
    void CollectEmitters();
    /// The first emitter not alive, else the first one (restarted by the caller); null when empty.
    ParticleSystem* Take();
    /// Marks `emitter` to be switched off once it is done, `seconds` of game time from now.
    void ScheduleOff(ParticleSystem& emitter, float seconds);
    /// Switches off every emitter whose time is up and that is no longer alive.
    void SwitchOffFinished();

private:
    std::vector<double> offAt_;  // per emitter: game time to switch off, 0 when none is due
};
