#pragma once
// Starts the social network's SDK at creation and signals that the app was activated.

#include "platform/core/Singleton.h"

class KV_FacebookManager : public Singleton<KV_FacebookManager> {
public:
    /// Registers the instance and runs Initialize.
    void Awake() override;
    /// Signals activation when the SDK is already up, else starts it.
    void Initialize();
    /// The SDK's start-up answer.
    void InitCallback();
};
