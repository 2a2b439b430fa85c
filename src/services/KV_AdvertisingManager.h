#pragma once
// The rewarded-video service's manager. Hook: start-up only, as a no-op; the video stand-in and the
// reward paths come with the rewarded-video work.

#include "platform/core/Singleton.h"

class KV_AdvertisingManager : public Singleton<KV_AdvertisingManager> {
public:
    void Awake() override { RegisterSingleton(); }
    /// Starts the advertising service.
    void Initialize() {}
};
