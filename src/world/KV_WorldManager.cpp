#include "world/KV_WorldManager.h"

#include "platform/time/Random.h"
#include "world/KV_World.h"

const KV_World* KV_WorldManager::RandomWorld() {
    if (worlds.empty()) return nullptr;
    currentWorld = worlds[size_t(Random::Range(0, int(worlds.size())))];
    return currentWorld;
}

const KV_Theme* KV_WorldManager::RandomTheme() {
    if (!currentWorld || currentWorld->themes.empty()) return currentTheme;
    const auto& themes = currentWorld->themes;
    if (themes.size() == 1) return themes.front();
    const KV_Theme* drawn;
    do {
        drawn = themes[size_t(Random::Range(0, int(themes.size())))];
    } while (drawn == currentTheme);
    return drawn;
}
