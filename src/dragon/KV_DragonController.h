#pragma once
// The player's dragon in the home scene. Before a run it glides level and flaps now and then; the
// first valid touch after the camera's intro starts the run; in the run the flight controller of
// the dragon's kind steers it (two tap kinds, two hold kinds, go-to-tap and follow). The controller
// moves its own transform from its velocity every frame: the physics body only reports contacts,
// which are handled here too (royals, chests, eggs, power-ups, towers, portals, death).

#include <array>

#include "flow/GameState.h"
#include "dragon/ActivateCondition.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SpriteRef.h"
#include "platform/time/Routine.h"

class Collider2D;
class GameObject;
class KV_CameraShake;
class KV_DeathParticlesSystem;
class KV_DemonBladeManager;
class KV_Dragon;
class KV_LootParticlesSystem;
class KV_PowerUpManager;
class KV_RoyalDisplay;
class KV_Skill;
class KV_SkillButton;
class KV_SkillManager;
class KV_Theme;
class KV_TileManager;
class KV_UIManager;
class KV_WorldManager;
class SpriteRenderer;
class TrailRenderer;
struct Collision2D;

class KV_DragonController : public Component {
public:
    /// Leaving the band between these heights kills the dragon.
    static constexpr float kDeathHeight = 8.0f;
    static constexpr int kResultsSize = 50;

    const KV_Dragon* dragon = nullptr;  ///< copied from the game mode's current dragon on the first frame
    Ref<KV_UIManager> UIManager;
    Ref<KV_DeathParticlesSystem> deathParticlesSystem;
    Ref<KV_LootParticlesSystem> lootParticlesSystem;
    Ref<KV_PowerUpManager> powerUpManager;
    Ref<KV_SkillManager> skillManager;
    Ref<SpriteRenderer> spriteRenderer;  ///< found on the same object on creation
    Ref<TrailRenderer> tailTrail;        ///< found among the children on creation
    Ref<Collider2D> dragonCollider2D;    ///< found on the same object on creation
    bool initialized = false;            ///< the idle flapping has started in this scene
    bool canStart = false;               ///< the camera's intro has ended: a touch may start the run
    Vector3 velocity{0.0f};              ///< world units per second
    bool goingUp = false;                ///< the nose falls towards qDown every frame
    bool isDead = false;                 ///< set once; blocks all input and contacts
    float horizontalSpeed = 3.0f;        ///< working copies of the dragon's speeds (power-ups change them)
    float verticalSpeed = 5.0f;
    Ref<GameObject> mouth;  ///< where the fire breath starts
    SpriteRef dragonUpSprite, dragonDownSprite;
    /// Reused by every area query instead of allocating one per frame.
    std::array<Collider2D*, kResultsSize> results{};
    Ref<KV_CameraShake> cameraShake;
    Ref<KV_DemonBladeManager> demonBladeManager;
    float gravitySign = -1.0f;  ///< -1 pulls down, +1 pulls up
    bool enteringRift = false;  ///< true for 2 s after a skill-made rift
    bool isUnstoppable = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    /// Flies `record` from now on (its pictures, tail and speeds); for choosing a dragon before a run.
    void UseDragon(const KV_Dragon& record);

    /// The wing flap (also run by the scheduled call "FlyAnimation" while idle).
    void FlyAnimation();
    /// One integration step of the gravity controllers.
    void Fly();
    /// Kills the dragon once it leaves the height band.
    void CheckDeath();
    /// Breaks a tower (its outline object) at `position` and pays what stood on it.
    void DestroyTower(GameObject& tower, Vector2 position, bool causedByDragonHeart);
    /// A rift opened by a skill: new world and theme, one point, no speed-up.
    void EnterDimensionalRiftWithoutPenalty();
    void Death();
    /// Offers the revive, or ends the run when it was already used.
    void CheckRevives();
    /// The dragon heart bursts: every tower near the dragon breaks.
    void HeartNova();

    // Skill trigger points (KV_DragonControllerSkills.cpp): each asks whether the current dragon's
    // skill listens at this point and applies its id's effect.
    void CheckSkillsWhenFlapping();
    void CheckSkillsWhenPickingSomethingUp(const Collision2D& collision);
    void CheckSkillsWhenEatingRoyal(const Collision2D& collision);
    void CheckSkillsWhenGettingCrown();
    void CheckSkillsWhenDestroyingTowers(bool causedByDragonHeart);
    void CheckSkillsWhenScoring();
    void CheckSkillsWhenGettingTreasureChests();

    // Area effects around the dragon (KV_DragonControllerAreaEffects.cpp); their reach grows with
    // the rift level.
    void Nova();
    /// When the thunder cloud ends.
    void ThunderCloudExplosion();
    void XCharge();
    void Roar();
    void Hedgehog();
    void MarsupialStomp();
    /// Eats the royals around the dragon; towers stay.
    void ToxicCloud();
    void ChangeToRainTheme();
    void ChangeToNightTheme();

    /// The current dragon's skill and its values at the dragon's level (its shard count).
    const KV_Skill* Skill() const;
    int SkillId() const;
    int SkillLevel() const;
    float SkillPrimaryValue() const;
    float SkillSecondaryValue() const;
    void ShowSkillName() const;

    /// The world height of the finger, as the move-to-touch controllers aim for it.
    static float PointerWorldHeight();

private:
    void SetupDragon();

    // Flight (KV_DragonControllerFlight.cpp).
    void RunController(GameState state);
    /// The glide before a run and the run start; true when this frame started the run.
    bool PreRun(GameState state);
    void StartStep();
    void TapController(bool isReverse);
    void HoldController(bool isReverse);
    void GoToTapController();
    void FollowController();
    void TurnStep();
    void MoveByVelocity();
    /// The tween of the vertical position to the finger's height, tagged "GoToTap"; with `stepNow`
    /// the first frame's step is taken at once (the follow kind restarts it every frame).
    void GoToTap(bool stepNow = false);
    float FlapSpeed() const;
    Quaternion ForwardPose() const;
    void OpenGapsAround();

    // Contacts (KV_DragonControllerContacts.cpp).
    void BiteRoyal(GameObject& royal, const Collision2D& collision);
    void TakePowerUp(GameObject& slot);
    void HitTower(const Collision2D& collision);
    void TakePortal(GameObject& portal);
    /// Pays the royal standing on a destroyed tower.
    void EatRoyalOfTower(KV_RoyalDisplay& royal);
    Routine ResetEnteringRift();
    /// The camera's position and rotation shakes of every contact.
    void Shake();

    /// Input counts only off the interface and while the game runs.
    static bool InputAllowed();
    static GameState CurrentState();
    // Skill pieces (KV_DragonControllerSkills.cpp).
    /// Whether the skill listens with `condition` (every test is an equality test).
    bool SkillIs(ActivateCondition condition) const;
    /// Crowns paid by a skill: loot, the run, the save and (with `questSteps`) the crowns quests.
    void GiveSkillCrowns(int crowns, bool questSteps = true);
    void GiveSkillPowerUp(int powerUpId, float duration);
    void GiveSkillHeart() { GiveSkillPowerUp(1, 0.0f); }
    bool PowerUpActive() const;
    bool HeartHeld() const;
    /// Whether the royal of a contact stood on the bottom tower of its tile.
    static bool RoyalOnBottomTower(const Collision2D& collision);
    /// Breaks every tower within `radius` of the dragon; returns how many.
    int DestroyTowersAround(float radius, bool causedByDragonHeart);
    /// Radius of an area effect: (difficulty + 1) x `reach`.
    static float AreaRadius(float reach);
    Routine ThemeSkillName();
    void ChangeToThemeWhere(bool (*wanted)(const KV_Theme&));
    Ref<KV_SkillButton> skillButton_;
    /// An area effect is running: a nova-rift skill does not set off another inside it.
    int areaEffectDepth_ = 0;
    void ShowSprite(const SpriteRef& sprite);

    // The run's managers live in the run's scene, which is made again for every run: found on
    // first use and kept until that scene goes.
    Ref<KV_TileManager> tileManager_;
    Ref<KV_WorldManager> worldManager_;
};
