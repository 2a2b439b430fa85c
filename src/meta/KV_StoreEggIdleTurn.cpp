/*
 * Turns its object about the vertical axis by elapsed time, pausing while the store's page moves.
 */
#include "meta/KV_StoreEggIdleTurn.h"

#include "meta/KV_StoreManager.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void KV_StoreEggIdleTurn::Update() {
    if (store && store->isScrolling) return;
    transform().Rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f});
}
