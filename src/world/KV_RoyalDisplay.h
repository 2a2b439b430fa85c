#pragma once
// The royal slot of a tile: shows one royal of the current world, blinking, panicking or bobbing
// on its tower by day and asleep at night. The slot object carries the tag "Royal".

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class BoxCollider2D;
class GameObject;
class KV_Royal;
class ParticleSystem;
class SpriteRenderer;
struct SpriteRef;

class KV_RoyalDisplay : public Component {
public:
    /// Half the distance a bobbing royal travels.
    static constexpr float kBobDistance = 0.46f;
    /// A panicking royal runs between these local x positions.
    static constexpr float kPanicEdge = 0.6f;

    const KV_Royal* royal = nullptr;
    Ref<SpriteRenderer> spriteRenderer;  ///< the royal's picture (a child of the slot)
    Ref<BoxCollider2D> boxCollider2D;    ///< on the slot, which carries the tag "Royal"
    Ref<ParticleSystem> sleepParticles;
    Ref<GameObject> extraParticlesParent;  ///< the extra decoration
    float initialY = 0.0f;                 ///< the slot's local height once the tile has placed it

    // What the picture shows (mirrored while running to the right edge).
    const SpriteRef* shownSprite = nullptr;
    bool mirrored = false;
    bool sleepParticlesPlaying = false;
    /// The draws of the last set-up (0..99), kept so the behaviour can be checked.
    int lastBehaviourDraw = -1;

    void EnableRoyal();
    void DisableRoyal();
    /// Makes room for every royal of the scene blinking and moving at once (their routines and
    /// frames), so a run whose tiles show more of them than before allocates nothing for it.
    static void ReserveRoutines();
    void Setup();

    void PlayBlinkAnimation();
    void PlayShakeAnimation();
    void PlayPanicAnimation(float tileEdges, float speed);
    void PlayVerticalAnimation(float speed);
    void MoveToRightEdge(float left, float right, float duration);
    void MoveToLeftEdge(float left, float right, float duration);
    void MoveDown(float speed);
    void MoveUp(float speed);
    void CheckExtraAtrezzo();
    void PlaySleepParticleSystem();
    void StopSleepParticleSystem();

    /// Where a bob down ends: towards the tower it stands on, mirrored with the slot's y scale.
    float BobTarget() const;

private:
    Routine Blink();
    /// The movement waits one step, so the height it starts from is where the tile put the slot.
    Routine StartMovement(bool panic, bool vertical);
    void Show(const SpriteRef& sprite);
    void Mirror(bool on);
    void PlaceDecoration(float xSign);

    // The panic run's bounds, kept here so each leg's completion call holds only `this` (and so
    // costs no allocation when it starts the next leg).
    struct PanicRun {
        float left = 0.0f, right = 0.0f, duration = 0.0f;
    } panicRun_;
};
