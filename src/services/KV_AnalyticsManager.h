#pragma once
// Reserved for analytics; nothing is reported yet.

#include "platform/core/Singleton.h"

class KV_AnalyticsManager : public Singleton<KV_AnalyticsManager> {
public:
    void Awake() override { RegisterSingleton(); }
};
