/*
 * Each call adds one to bladesThrown and does nothing else.
 */
#include "powerups/KV_DemonBladeManager.h"

void KV_DemonBladeManager::PlayDemonBladeParticles() { ++bladesThrown; }
