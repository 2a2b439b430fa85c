#pragma once
// Swaps the tower pictures by content: the tower holding a royal, chest, egg or portal shows its
// "with content" picture, every other tower its plain one. Used by tile templates whose towers
// have a second picture; the shipped towers draw a separate ledge instead (KV_PinePlatform).

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SpriteRef.h"
#include "world/TileContent.h"

class KV_Tile;
class SpriteRenderer;

class KV_TileSpriteSwitcher : public Component {
public:
    Ref<KV_Tile> tile;
    Ref<SpriteRenderer> towerTopImage, towerBotImage;
    SpriteRef spriteContent, spriteNoContent;

    void Update() override;
    /// Whether the tower (top or bottom) shows the content picture.
    static bool ShowsContent(TileContent content, bool contentIsTop, bool towerIsTop);
};
