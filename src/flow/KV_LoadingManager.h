#pragma once
// The loading screen: a dragon flapping now and then while it drifts right, over a pulsing
// "loading" line.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class SpriteRenderer;
class TrailRenderer;
class Text;

class KV_LoadingManager : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::string dragonUpSprite;
    std::string dragonDownSprite;
    Ref<TrailRenderer> tailTrail;
    Vector3 velocity{0.0f};
    Ref<Text> loadingTMP;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Flap();
    Routine FlapRoutine();
};
