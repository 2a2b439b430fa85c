#pragma once
// The demon blade a flapping skill throws. Stand-in until the power-up projectiles exist: it only
// counts the blades asked for.

#include "platform/core/Singleton.h"

class KV_DemonBladeManager : public Singleton<KV_DemonBladeManager> {
public:
    int bladesThrown = 0;

    void Awake() override { RegisterSingleton(); }
    /// Throws one blade ahead of the dragon.
    void PlayDemonBladeParticles();
};
