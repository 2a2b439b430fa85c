/*
 * Shows the dragon first, then lets the base figure start.
 */
#include "collection/KV_EggOpeningDragonSlot.h"

void KV_EggOpeningDragonSlot::Start() {
    UpdateSlotData();
    KV_DragonFigure::Start();
}

void KV_EggOpeningDragonSlot::UpdateSlotData() { ShowDragon(1.5f); }
