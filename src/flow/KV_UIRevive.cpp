#include "flow/KV_UIRevive.h"

#include "flow/KV_GameManager.h"

void KV_UIRevive::Show() {
    // Until the offer is built, a death goes straight on to the post-game screen.
    if (KV_GameManager::instance) KV_GameManager::instance->Postgame();
}
