#pragma once
// The mobile services kit on a desktop: nothing to start but a log line.

#include "platform/services/MobileKit.h"

class DesktopMobileKit : public MobileKit {
public:
    bool IsRunning() const override { return running_; }
    void Start() override;

private:
    bool running_ = false;
};
