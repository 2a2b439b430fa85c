#pragma once
// Starts the mobile services kit once, before the game services.

#include "platform/core/Singleton.h"

class KV_MobileKitManager : public Singleton<KV_MobileKitManager> {
public:
    void Awake() override { RegisterSingleton(); }
    /// Starts the kit if it is not running yet.
    void Initialize();
};
