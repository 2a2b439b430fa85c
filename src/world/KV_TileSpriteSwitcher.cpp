/*
 * Checks both towers every frame against the tile's content and side, and reassigns a picture only
 * when its path differs from the one shown.
 */
#include "world/KV_TileSpriteSwitcher.h"

#include "platform/render/SpriteRenderer.h"
#include "world/KV_Tile.h"
#include "world/KV_WorldArt.h"

bool KV_TileSpriteSwitcher::ShowsContent(TileContent content, bool contentIsTop, bool towerIsTop) {
    // None and PowerUp leave both towers plain; any other content matches exactly one of the two.
    if (content == TileContent::None || content == TileContent::PowerUp) return false;
    return contentIsTop == towerIsTop;
}

void KV_TileSpriteSwitcher::Update() {
    const KV_Tile* t = tile.Get();
    if (!t) return;
    for (bool top : {true, false}) {
        SpriteRenderer* image = (top ? towerTopImage : towerBotImage).Get();
        if (!image) continue;
        const SpriteRef& art = ShowsContent(t->tileContent, t->isTop, top) ? spriteContent : spriteNoContent;
        if (image->sprite != art.path) KV_WorldArt::Show(*image, art);
    }
}
