#pragma once
// A dragon on show outside a run: its wings-up picture with its tail behind it, flapping now and
// then (wings down, a shiver of the picture and a swing of the tail, the wing sound, wings up again
// 0.25 s later, the next flap 0.5 to 2.5 s on). The hatching scene and the collection screen each
// dress it their own way (KV_EggOpeningDragonSlot, KV_DragonSelectionSlot). The picture is this
// object's sprite; the tail is the trail of a child.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_Dragon;
class SpriteRenderer;
class Text;
class TrailRenderer;

class KV_DragonFigure : public Component {
public:
    const KV_Dragon* dragon = nullptr;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<TrailRenderer> tailTrail;
    /// The name label over the figure (may be unset).
    Ref<Text> dragonNameTMP;
    std::string characterPool = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    /// Height of the tail's swing on a flap, world units.
    float tailSwing = 0.25f;
    /// The picture's scale: our dragon art is drawn at its own size, times this.
    float figureScale = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void FlyAnimation();
    void ClearTail();
    /// A cosmic dragon's name with its digits drawn anew.
    std::string RandomCharacterOnDigit() const;

protected:
    /// Picture, scale, tail and label for `dragon`; `tailScale` widens and lengthens the tail.
    void ShowDragon(float tailScale);
    /// Whether the label's digits flicker this frame.
    virtual bool FlickersName() const;
};
