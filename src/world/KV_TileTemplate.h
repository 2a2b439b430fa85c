#pragma once
// The tower-pair template a world's tile stream instantiates: tower pictures and size, the
// content slots' placement on the bottom tower, the moving-tile settings, the content weights and
// the chests and power-ups its slots can show. Positions are in world units; slot positions are
// local to the bottom tower, whose origin is its gap end (the top tower mirrors them).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"
#include "world/KV_TileChances.h"

class KV_Chest;
class KV_PowerUp;

class KV_TileTemplate {
public:
    SpriteRef bottomTowerSprite;         ///< standing tower, gap end at the top of the picture
    SpriteRef topTowerSprite;            ///< hanging tower, gap end at the bottom of the picture
    SpriteRef platformSprite;            ///< ledge drawn under a royal, chest or egg
    Vector2 towerSize{1.6f, 9.6f};       ///< width and height of one tower
    Vector2 colliderSize{1.3f, 9.4f};    ///< solid outline of one tower (a box centred on the picture)
    bool canMove = false;                ///< the tile bobs up and down
    float moveSpeed = 0.0f;              ///< seconds for one way
    float offset = 0.0f;                 ///< bob distance each side
    std::string easeType = "InOutQuad";  ///< ease of the bob
    float maxRotation = 0.0f;            ///< degrees of random tilt of the tower parts
    KV_TileChances tileChances;
    Vector3 royalDisplayBottomPosition{0, 0.35f, 0};
    Vector3 royalDisplayBottomScale{1, 1, 1};
    Vector3 chestDisplayBottomPosition{0, 0.35f, 0};
    Vector3 chestDisplayBottomScale{1, 1, 1};
    Vector3 eggDisplayBottomPosition{0, 0.4f, 0};
    Vector3 eggDisplayBottomScale{1, 1, 1};
    Vector3 powerUpDisplayPosition{0, 0, 0};  ///< tile-local, in the gap; never moved
    Vector3 portalPosition{0, 0, 0};          ///< tile-local, in the gap
    float scorePointX = 0.0f;                 ///< tile-local x where passing scores
    std::vector<const KV_Chest*> chests;      ///< kinds the chest slot can show
    std::vector<const KV_PowerUp*> powerUps;  ///< power-ups the power-up slot can offer
    std::vector<Color> bushColors;            ///< bush tints: [0] usually, [1] in theme 49
};
