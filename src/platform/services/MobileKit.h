#pragma once
// The mobile services kit that the game services, saved games and notifications go through.

class MobileKit {
public:
    virtual ~MobileKit() = default;
    virtual bool IsRunning() const = 0;
    virtual void Start() = 0;
};
