/*
 * Turns a dragon's rarity, tail size and tail type into a colour, a trail lifetime and a width
 * curve, and fills records with default or random values. The lookups are static and depend on
 * their argument alone. The generators overwrite fields of the record they are called on. Tail
 * shape and time are derived from type and size, so they must be set again when either changes.
 */
#include "dragon/KV_Dragon.h"

#include "platform/time/Random.h"

Color KV_Dragon::GetDragonRarityColor(DragonRarity rarity) {
    switch (rarity) {
        case DragonRarity::Common:
            return {1, 1, 1, 1};
        case DragonRarity::Uncommon:
            return {0, 1, 0, 1};
        case DragonRarity::Rare:
            return {0, 1, 1, 1};
        case DragonRarity::Epic:
            return {1, 0, 1, 1};
        case DragonRarity::Legendary:
            return {1, 1, 0, 1};
        case DragonRarity::Mythic:
            return {1, 0, 0, 1};
    }
    return {1, 1, 1, 1};
}

// Sizes step by an eighth of Medium's 0.35 s, which is 0.04375 s: Tiny is 0.75 x 0.35 = 0.2625 and
// Massive is 1.25 x 0.35 = 0.4375.
float KV_Dragon::TailTimeFor(TailSize size) {
    switch (size) {
        case TailSize::Tiny:
            return 0.2625f;
        case TailSize::Short:
            return 0.30625f;
        case TailSize::Medium:
            return 0.35f;
        case TailSize::Large:
            return 0.39375f;
        case TailSize::Massive:
            return 0.4375f;
    }
    return 0.35f;
}

// Each key pairs a position along the trail with the width there, and every curve ends at width 0
// so the tail closes in a point. With flat tangents the width eases from one key to the next
// without passing either, so the keys alone set the widest and narrowest places.
AnimationCurve KV_Dragon::TailShapeFor(TailType type) {
    switch (type) {
        case TailType::Reptile:
            return AnimationCurve::Flat({{0, 0.17f}, {1, 0}});
        case TailType::Lion:
            return AnimationCurve::Flat({{0, 0.17f}, {0.7f, 0.034f}, {0.85f, 0.153f}, {1, 0}});
        case TailType::Scorpion:
            return AnimationCurve::Flat({{0, 0.17f}, {0.55f, 0.0765f}, {0.65f, 0.2125f}, {0.75f, 0.0765f}, {1, 0}});
        case TailType::Demon:
            return AnimationCurve::Flat({{0, 0.17f}, {0.6f, 0.051f}, {0.7f, 0.153f}, {1, 0}});
        case TailType::Imp:
            return AnimationCurve::Flat({{0, 0.17f}, {0.7f, 0.051f}, {0.8f, 0.102f}, {1, 0}});
        // Keys 0.002 apart make almost vertical drops, such as 0.23375 at 0.17 down to 0.17 at
        // 0.172. Between drops the width grows again, which gives a saw-tooth outline of five
        // teeth before the final taper.
        case TailType::Armadillo:
            return AnimationCurve::Flat({{0, 0.17f},
                                         {0.17f, 0.23375f},
                                         {0.172f, 0.17f},
                                         {0.34f, 0.2125f},
                                         {0.342f, 0.14875f},
                                         {0.51f, 0.17f},
                                         {0.512f, 0.10625f},
                                         {0.68f, 0.1275f},
                                         {0.682f, 0.06375f},
                                         {0.85f, 0.085f},
                                         {0.852f, 0.0425f},
                                         {1, 0}});
        // Three bulges close to the end, each smaller than the last: 0.153, 0.119 and 0.085.
        case TailType::Rattlesnake:
            return AnimationCurve::Flat({{0, 0.17f},
                                         {0.7f, 0.0595f},
                                         {0.75f, 0.153f},
                                         {0.8f, 0.0595f},
                                         {0.85f, 0.119f},
                                         {0.9f, 0.0425f},
                                         {0.95f, 0.085f},
                                         {1, 0}});
        // Matches Rattlesnake from 0.75 onwards, but the narrow point lies at 0.5, so the first
        // bulge swells over a quarter of the length instead of a twentieth.
        case TailType::Kite:
            return AnimationCurve::Flat({{0, 0.17f},
                                         {0.5f, 0.0595f},
                                         {0.75f, 0.153f},
                                         {0.8f, 0.0595f},
                                         {0.85f, 0.119f},
                                         {0.9f, 0.0425f},
                                         {0.95f, 0.085f},
                                         {1, 0}});
        case TailType::Balanced:
            return AnimationCurve::Flat(
                {{0, 0.17f}, {0.5f, 0.085f}, {0.75f, 0.153f}, {0.85f, 0.085f}, {0.95f, 0.153f}, {1, 0}});
        case TailType::Plane:
            return AnimationCurve::Flat({{0, 0.17f}, {0.5f, 0.1105f}, {0.75f, 0.255f}, {1, 0}});
        case TailType::Chameleos:
            return AnimationCurve::Flat({{0, 0.17f}, {0.4f, 0.34f}, {1, 0}});
        case TailType::Slim:
            return AnimationCurve::Flat({{0, 0.17f}, {0.75f, 0.085f}, {1, 0}});
        // The Plane curve with a wider root, 0.25 instead of 0.17.
        case TailType::Whale:
            return AnimationCurve::Flat({{0, 0.25f}, {0.5f, 0.1105f}, {0.75f, 0.255f}, {1, 0}});
        // The widest curve here: it peaks at 0.45, which is 4.5 times its root width.
        case TailType::Leviathan:
            return AnimationCurve::Flat({{0, 0.1f}, {0.25f, 0.07f}, {0.5f, 0.195f}, {0.75f, 0.45f}, {1, 0}});
    }
    // A value outside the listed types gets the Reptile shape.
    return AnimationCurve::Flat({{0, 0.17f}, {1, 0}});
}

// A delta of 0.5 around 3 draws from 2.5 to 3.5. Gravity is stored as a positive amount because
// the controller's gravitySign gives the direction, so its delta should stay below 9.8.
void KV_Dragon::GenerateRandomStats(float horizontalSpeedDelta, float verticalSpeedDelta, float gravityDelta) {
    horizontalSpeed = Random::Range(3.0f - horizontalSpeedDelta, 3.0f + horizontalSpeedDelta);
    verticalSpeed = Random::Range(5.0f - verticalSpeedDelta, 5.0f + verticalSpeedDelta);
    gravity = Random::Range(9.8f - gravityDelta, 9.8f + gravityDelta);
}

void KV_Dragon::GenerateDefaultRotations() {
    qForward = Math::AngleAxis(60.0f, Vector3(0, 0, 1));
    qDown = Math::AngleAxis(240.0f, Vector3(0, 0, 1));
}

void KV_Dragon::GenerateRandomTailParameters() {
    // The name tables' sizes stand for the number of enumerators, so both enums must count up from
    // 0 without gaps and have one name per value.
    tailType = static_cast<TailType>(Random::Range(0, static_cast<int>(TailTypeNames.size())));
    tailSize = static_cast<TailSize>(Random::Range(0, static_cast<int>(TailSizeNames.size())));
    SetTailShape();
    SetTailTime();
}
