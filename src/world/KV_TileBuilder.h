#pragma once
// Makes one tile of the stream from a world's tile template: the two tower parts with their
// pictures, outlines and ledges, the royal, chest and egg slots on the bottom tower, the power-up
// slot and the portal in the gap, and the score point.

#include <string>

#include "platform/core/Math.h"

class KV_Tile;
class KV_World;
class Transform;

class KV_TileBuilder {
public:
    /// Creates the tile under `parent` at local position `at`. The tile is not yet initialised.
    static KV_Tile& Build(const KV_World& world, Transform& parent, const Vector3& at, std::string name);
};
