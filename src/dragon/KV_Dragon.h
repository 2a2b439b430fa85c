#pragma once
// One collectible dragon: identity, flight controller and speeds, poses, flap sprites, colours,
// tail trail and skill. A read-only content record; saved progress is keyed by `id`.

#include <cstdint>
#include <string>

#include "dragon/ControllerType.h"
#include "dragon/DragonRarity.h"
#include "dragon/DragonType.h"
#include "dragon/TailSize.h"
#include "dragon/TailType.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Gradient.h"
#include "platform/core/LocalizedTerm.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

class KV_Skill;

class KV_Dragon {
public:
    int32_t id = 0;  ///< 1-based and dense
    std::string name;
    DragonType type = DragonType::Western;
    DragonRarity rarity = DragonRarity::Common;
    ControllerType controlType = ControllerType::Tap;
    float horizontalSpeed = 3.0f;  ///< world units per second, before modifiers
    float verticalSpeed = 5.0f;    ///< flap impulse; also sets the move-to-touch time
    float gravity = 9.8f;          ///< world units per second squared
    bool canRotate = true;
    Quaternion qForward = Math::AngleAxis(60.0f, Vector3(0, 0, 1));  ///< pose on a flap or press
    Quaternion qDown = Math::AngleAxis(-90.0f, Vector3(0, 0, 1));    ///< pose turned to when falling
    std::string description;
    LocalizedTerm localizedDescription;
    SpriteRef dragonUp;    ///< wings-up frame, also the portrait
    SpriteRef dragonDown;  ///< wings-down frame
    bool isWinged = true;  ///< death particles show wings
    Color primaryColor{1, 1, 1, 1};
    Color secondaryColor{1, 1, 1, 1};
    Vector3 tailPosition{0, 0, 0};  ///< local origin of the tail trail
    TailType tailType = TailType::Reptile;
    AnimationCurve tailShape;  ///< trail width along its length, 0..1
    Gradient tailColor;        ///< trail colour along its length
    TailSize tailSize = TailSize::Medium;
    float tailTime = 0.35f;  ///< trail point lifetime in seconds (the trail's length)
    float tailMinVertexDistance = 0.1f;
    const KV_Skill* skill = nullptr;  ///< every dragon has one; owned by the database
    Color skillColor{1, 1, 1, 1};

    /// The rarity's display colour: white, green, cyan, magenta, yellow, red (alpha 1).
    static Color GetDragonRarityColor(DragonRarity rarity);
    Color GetDragonRarityColor() const { return GetDragonRarityColor(rarity); }

    /// Seconds a move-to-touch dragon takes to reach the finger's height: 1 - verticalSpeed / 10
    /// (0 or less for a vertical speed of 10 or more: it is there at once).
    static float MoveToTouchTime(float verticalSpeed) { return 1.0f - verticalSpeed / 10.0f; }
    float MoveToTouchTime() const { return MoveToTouchTime(verticalSpeed); }

    /// Trail lifetime of a tail size, in seconds.
    static float TailTimeFor(TailSize size);
    /// Trail width curve of a tail type (flat tangents).
    static AnimationCurve TailShapeFor(TailType type);

    // Authoring helpers (content tools and tests, never during play).
    void SetTailTime() { tailTime = TailTimeFor(tailSize); }
    void SetTailShape() { tailShape = TailShapeFor(tailType); }
    /// Speeds uniform within +-delta of 3, 5 and 9.8.
    void GenerateRandomStats(float horizontalSpeedDelta, float verticalSpeedDelta, float gravityDelta);
    /// qForward 60 degrees and qDown 240 degrees about the screen's normal.
    void GenerateDefaultRotations();
    /// A random tail type and size, then the matching shape and time.
    void GenerateRandomTailParameters();
};
