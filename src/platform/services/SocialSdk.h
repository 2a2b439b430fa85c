#pragma once
// A social network's SDK: initialisation and the app-activation signal.

#include <functional>

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts initialisation; `answer` runs later, whether it worked or not.
    virtual void Init(std::function<void()> answer) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};
