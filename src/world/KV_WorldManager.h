#pragma once
// The gameplay scene's world manager. Hook: picking random worlds and themes exists here; applying
// a theme to the scene (sky, clouds, scenery) comes with the run's world work.

#include <vector>

#include "platform/core/Component.h"

class KV_World;
class KV_Theme;

class KV_WorldManager : public Component {
public:
    std::vector<const KV_World*> worlds;
    const KV_World* currentWorld = nullptr;
    const KV_Theme* currentTheme = nullptr;

    /// A world drawn uniformly from `worlds`, stored as the manager's current world.
    const KV_World* RandomWorld();
    /// A theme of the current world that differs from the current theme where possible.
    const KV_Theme* RandomTheme();
};
