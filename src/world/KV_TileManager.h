#pragma once
// The run's tower stream. Hook: only what the game flow calls exists here; the stream itself comes
// with the run's world work.

#include "platform/core/Component.h"

class KV_TileManager : public Component {
public:
    /// Drops the pool of towers after 1 s so the next run builds the new world's.
    void ChangeWorld() {}
};
