#pragma once
// Where the tile stream's state meets its pictures, outlines and particles: the slots and tiles
// keep their state, these calls show it.

class KV_RoyalDisplay;
class KV_ChestDisplay;
class KV_PineBushColorSwitcher;
class KV_PinePlatform;

class KV_TileVisuals {
public:
    static void ShowRoyalSprite(KV_RoyalDisplay&) {}
    static void MirrorRoyal(KV_RoyalDisplay&) {}
    static void SetupRoyal(KV_RoyalDisplay&) {}
    static void PlaySleep(KV_RoyalDisplay&, bool) {}
    static void ShowChest(KV_ChestDisplay&) {}
    static void TintBush(KV_PineBushColorSwitcher&) {}
    static void ShowPlatform(KV_PinePlatform&) {}
};
