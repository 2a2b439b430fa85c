/*
 * Checks the tile's content and side every frame, so tile changes need no notice; without a tile
 * the ledge is hidden.
 */
#include "world/KV_PinePlatform.h"

#include "world/KV_Tile.h"
#include "platform/render/SpriteRenderer.h"

bool KV_PinePlatform::ShowsFor(const KV_Tile& tile, bool platformIsTop) {
    const TileContent c = tile.tileContent;
    const bool standing = c == TileContent::Royal || c == TileContent::Chest || c == TileContent::Egg;
    return standing && platformIsTop == tile.isTop;
}

void KV_PinePlatform::Update() {
    drawn = tile && ShowsFor(*tile, isTop);
    if (sprite && sprite->enabled() != drawn) sprite->SetEnabled(drawn);
}
