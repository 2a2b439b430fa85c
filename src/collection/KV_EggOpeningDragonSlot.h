#pragma once
// The dragon that comes out of the egg in the hatching scene: shown in its own colours, with a long
// tail, flapping in place.

#include "collection/KV_DragonFigure.h"

class KV_EggOpeningDragonSlot : public KV_DragonFigure {
public:
    void Start() override;
    /// Picture, tail and name label of `dragon`.
    void UpdateSlotData();
};
