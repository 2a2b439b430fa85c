#pragma once
// The ledge under a royal, chest or egg: drawn only on the tower that holds such content.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_Tile;
class SpriteRenderer;

class KV_PinePlatform : public Component {
public:
    Ref<SpriteRenderer> sprite;  ///< the ledge picture
    Ref<KV_Tile> tile;
    bool isTop = false;
    bool drawn = false;  ///< whether the ledge picture shows this frame

    void Update() override;
    /// The ledge shows for a royal, chest or egg on this platform's tower.
    static bool ShowsFor(const KV_Tile& tile, bool platformIsTop);
};
