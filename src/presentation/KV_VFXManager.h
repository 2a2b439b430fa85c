#pragma once
// Pooled one-shot effects by name. Hook: a no-op; the real body comes with the effects work.

#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Singleton.h"

class KV_VFXManager : public Singleton<KV_VFXManager> {
public:
    void Awake() override { RegisterSingleton(); }
    /// Hook: plays the effect `name` once at `position`.
    void EmitFromPosition(std::string_view name, const Vector3& position) { (void)name, (void)position; }
};
