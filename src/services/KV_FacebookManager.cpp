/*
 * Brings up the social SDK once the singleton is registered and signals activation on one of two
 * paths: at once when the SDK is already running, otherwise from the callback given to Init.
 */
#include "services/KV_FacebookManager.h"

#include "platform/log/Log.h"
#include "platform/services/PlatformServices.h"

void KV_FacebookManager::Awake() {
    if (!RegisterSingleton()) return;
    Initialize();
}

void KV_FacebookManager::Initialize() {
    SocialSdk& sdk = PlatformServices::Get().social();
    if (sdk.IsInitialized()) {
        Log("Facebook => Already initialized, signal an App Activation Event");
        sdk.ActivateApp();
        return;
    }
    Log("Facebook => Initializing Facebook SDK...");
    Ref<KV_FacebookManager> self(this);
    sdk.Init([self] {
        if (self) self->InitCallback();
    });
}

void KV_FacebookManager::InitCallback() {
    SocialSdk& sdk = PlatformServices::Get().social();
    // The callback carries no result, so the SDK itself is asked whether the start worked.
    if (!sdk.IsInitialized()) {
        Log("Facebook => Failed to initialize the Facebook SDK");
        return;
    }
    sdk.ActivateApp();
    Log("Facebook => Signal an App Activation Event");
}
