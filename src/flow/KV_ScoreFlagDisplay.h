#pragma once
// A marker in the world that can announce a beaten best score: it shows a red flag (the overall
// best) or a blue one (the dragon's own best) and, when taken away, bursts with the announcement.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SpriteRef.h"

class KV_UIGameplay;
class MeshRenderer;

class KV_ScoreFlagDisplay : public Component {
public:
    /// The marker's drawing; its material's "_MainTex" takes the flag.
    Ref<MeshRenderer> meshRenderer;
    SpriteRef blueFlag{"misc/flag_blue.svg", {}};
    SpriteRef redFlag{"misc/flag_red.svg", {}};
    /// Found once on creation.
    Ref<KV_UIGameplay> UIGameplay;
    bool isFlagRed = false;

    void Awake() override;

    /// Shows the marker with the red flag (`isRed`) or the blue one.
    void EnableFlag(bool isRed);
    /// Hides the marker: the matching announcement, burst, sound and haptic.
    void DisableFlag();
};
