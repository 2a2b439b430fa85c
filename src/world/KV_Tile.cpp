/*
 * Runs one reusable obstacle: a top and a bottom tower, the gap between them and at most one
 * portal or item. Update scores the tile once when the dragon passes and raises its difficulty;
 * UpdateTile rebuilds it from that difficulty. Content goes through a table of slots, so hiding,
 * showing and placing loop over the same rows. Tower items have their bottom layout recorded at
 * initialization, and later placements derive from that record and not from where the items
 * currently sit.
 */
#include "world/KV_Tile.h"

#include "collection/KV_EggDisplay.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUp.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "powerups/KV_PowerUpManager.h"
#include "world/KV_ChestDisplay.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Theme.h"
#include "world/KV_TileChances.h"
#include "world/KV_World.h"
#include "world/KV_WorldArt.h"
#include "world/KV_WorldManager.h"
#include "persistence/KV_SaveAccess.h"

namespace {

// Content indices of allChances.
enum ChanceIndex { kNormal, kPortal, kRoyal, kChest, kEgg, kPowerUp };

const KV_World* CurrentWorld() { return KV_GameMode::instance ? KV_GameMode::instance->currentWorld : nullptr; }

/// What a tile can carry, one entry per roll outcome but the empty one: what the tile then holds,
/// how the slot is shown and hidden, and for the slots that sit on a tower, where they sit on the
/// bottom one (the top tower takes them mirrored).
struct ContentSlot {
    ChanceIndex chance;
    TileContent content;
    void (*enable)(KV_Tile&);
    void (*disable)(KV_Tile&);
    Transform* (*onTower)(KV_Tile&);  ///< null: the slot stays where the builder put it
    // Both must be set in a row that has onTower, because they are dereferenced as soon as onTower
    // returns a transform.
    Vector3 KV_Tile::*bottomPosition;
    Vector3 KV_Tile::*bottomScale;
};

/// Calls `change` on the tile's display when it has one.
template <auto display, auto change>
void Switch(KV_Tile& tile) {
    if (auto* shown = (tile.*display).Get()) (shown->*change)();
}

template <auto display>
Transform* OnTower(KV_Tile& tile) {
    auto* shown = (tile.*display).Get();
    return shown ? &shown->transform() : nullptr;
}

void ShowPortal(KV_Tile& tile) { tile.EnablePortal(); }
void HidePortal(KV_Tile& tile) {
    if (tile.portal) tile.portal->SetActive(false);
}

using Tile = KV_Tile;
// One row per outcome except kNormal, which matches no row and so leaves the tile empty. Rows are
// found by their chance and not by position, so their order is free. New content needs a
// ChanceIndex, a weight in allChances and a row here.
constexpr ContentSlot kSlots[] = {
    {kPortal, TileContent::Portal, ShowPortal, HidePortal, nullptr, nullptr, nullptr},
    {kRoyal, TileContent::Royal, Switch<&Tile::royalDisplay, &KV_RoyalDisplay::EnableRoyal>,
     Switch<&Tile::royalDisplay, &KV_RoyalDisplay::DisableRoyal>, OnTower<&Tile::royalDisplay>,
     &Tile::royalDisplayBottomPosition, &Tile::royalDisplayBottomScale},
    {kChest, TileContent::Chest, Switch<&Tile::chestDisplay, &KV_ChestDisplay::EnableChest>,
     Switch<&Tile::chestDisplay, &KV_ChestDisplay::DisableChest>, OnTower<&Tile::chestDisplay>,
     &Tile::chestDisplayBottomPosition, &Tile::chestDisplayBottomScale},
    {kEgg, TileContent::Egg, Switch<&Tile::eggDisplay, &KV_EggDisplay::EnableEgg>,
     Switch<&Tile::eggDisplay, &KV_EggDisplay::DisableEgg>, OnTower<&Tile::eggDisplay>, &Tile::eggDisplayBottomPosition,
     &Tile::eggDisplayBottomScale},
    {kPowerUp, TileContent::PowerUp, Switch<&Tile::powerUpDisplay, &KV_PowerUpDisplay::EnablePowerUp>,
     Switch<&Tile::powerUpDisplay, &KV_PowerUpDisplay::DisablePowerUp>, nullptr, nullptr, nullptr},
};

}  // namespace

void KV_Tile::Initialize() {
    difficultyScore = 0;
    tileType = TileType::Bottom;
    // Comes before UpdateTile, which would otherwise place the slots from a layout not yet
    // recorded.
    RegisterContentBottomTransform();
    UpdateTile();
    const KV_Dragon* dragon = KV_GameMode::instance ? KV_GameMode::instance->currentDragon : nullptr;
    const KV_SaveData* save = CurrentSave();
    int32_t dragonBest = 0;
    // Dragon ids count from 1, so id 1 reads entry 0. Without a save, or with an id out of range,
    // the best stays 0 and the flag falls on 1; a best of 12 puts it on 13.
    if (save && dragon && dragon->id >= 1 && dragon->id <= KV_SaveData::kDragonCount)
        dragonBest = save->dragonPersistence[size_t(dragon->id - 1)].highscore;
    scoreFlagRequired = dragonBest + 1;
    highscoreFlagRequired = (save ? save->GetHighscore() : 0) + 1;
}

void KV_Tile::Start() { Initialize(); }

void KV_Tile::Update() {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon || !canScore || !scorePoint) return;
    if (dragon->transform().position().x < scorePoint->transform.position().x) return;
    // Makes this pass count once; UpdateTile sets it again when the tile is rebuilt.
    canScore = false;
    KV_GameMode* mode = KV_GameMode::instance;
    if (mode) mode->AddCurrentScore(1);
    dragon->CheckSkillsWhenScoring();
    ++difficultyScore;
    ScoreBanner banner = BannerFor(mode ? mode->currentScore : 0);
    if (banner == ScoreBanner::None) return;
    if (auto* hud = FindOnce(hud_)) hud->ShowHighscore(banner == ScoreBanner::Overall);
}

KV_PowerUpManager* KV_Tile::PowerUps() { return FindOnce(powerUps_); }

int KV_Tile::CurrentPowerUpId() {
    KV_PowerUpManager* manager = PowerUps();
    return manager ? manager->GetCurrentPowerUp() : -1;
}

// Tests for equality, so a banner belongs to the crossing score and not to each later one. The
// overall test comes first: when both flags are 13, the overall banner wins.
KV_Tile::ScoreBanner KV_Tile::BannerFor(int32_t newScore) const {
    if (newScore == highscoreFlagRequired) return ScoreBanner::Overall;
    if (newScore == scoreFlagRequired) return ScoreBanner::DragonBest;
    return ScoreBanner::None;
}

// The order matters. The closure level, including the thunder override, has to be final before
// RandomizeYOffset uses it, and UpdateYOffset has to reset the height before MovingTile takes it
// as its centre. The tile type is settled before the towers are shown and the slots are placed.
void KV_Tile::UpdateTile() {
    canScore = true;
    isSpoonOpen = false;
    const KV_World* world = CurrentWorld();
    // A difficulty of 35 reads the curve at 1.0 and 7 reads it at 0.2. Without a world the last
    // closure stays.
    closureLevel = world ? world->closureCurve.Evaluate(float(difficultyScore) / 35.0f) : closureLevel;
    if (difficultyScore > kBottomOnlyUpTo) tileType = TileType::Both;
    const bool top = tileType == TileType::Top || tileType == TileType::Both;
    const bool bottom = tileType == TileType::Bottom || tileType == TileType::Both;
    if (top) ShowTower(true);
    if (bottom) ShowTower(false);
    if (CurrentPowerUpId() == KV_PowerUp::ThunderCloud) closureLevel = kThunderClosureLevel;
    UpdateTileChances();
    GenerateTileContent();
    EnableTowers();
    RandomizeYOffset();
    UpdateYOffset();
    UpdateClosureLevel();
    if (canMove) MovingTile(moveSpeed);
}

void KV_Tile::ResetDifficulty() {
    difficultyScore = 0;
    tileType = TileType::Bottom;
    UpdateTile();
}

void KV_Tile::MoveTile() {
    KV_PowerUpManager* manager = PowerUps();
    if (!manager || manager->GetCurrentPowerUp() != KV_PowerUp::CurvedSpoon || isSpoonOpen) return;
    // Lets a tile open once per rebuild, since UpdateTile clears the flag; repeated calls would
    // otherwise keep adding power.
    isSpoonOpen = true;
    // Relies on activePowerUp being set while CurvedSpoon is current. Closure 3 with power 2 sends
    // the towers to 5 and -5.
    closureLevel += float(manager->activePowerUp->power);
    if (topTower) TransformTween::LocalMoveY(topTower->transform, closureLevel, 2.0f);
    if (bottomTower) TransformTween::LocalMoveY(bottomTower->transform, -closureLevel, 2.0f);
}

// Must run while the slots still have their bottom-tower layout; recording them after a mirrored
// placement would make the mirrored values the new base.
void KV_Tile::RegisterContentBottomTransform() {
    for (const ContentSlot& slot : kSlots)
        if (Transform* at = slot.onTower ? slot.onTower(*this) : nullptr) {
            this->*slot.bottomPosition = at->localPosition;
            this->*slot.bottomScale = at->localScale;
        }
}

void KV_Tile::UpdateTileChances() {
    if (!tileChances) return;
    portalChance = Random::RoundToInt(tileChances->portalChanceCurve.Evaluate(float(difficultyScore) / 100.0f));
}

void KV_Tile::GenerateTileContent() {
    DisableEverything();
    const KV_TileChances none{};
    const KV_TileChances& chances = tileChances ? *tileChances : none;
    allChances[kNormal] = chances.normalChance;
    allChances[kPortal] = portalChance;
    // Integer division: difficulty 37 adds 3.
    allChances[kRoyal] = chances.royalChance + difficultyScore / 10;
    allChances[kChest] = chances.chestChance;
    allChances[kEgg] = chances.eggChance;
    allChances[kPowerUp] = chances.powerUpChance;

    KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* dragon = mode ? mode->currentDragon : nullptr;
    if (dragon && dragon->skill) {
        const KV_Skill& skill = *dragon->skill;
        const KV_SaveData* save = CurrentSave();
        const int shards = save ? save->GetDragonShards(dragon->id) : 0;
        // Holds the skill's value at the dragon's shard count, added once for each matching
        // condition below. The mode needs no null check there, as the dragon came from it.
        const int b = Random::RoundToInt(skill.GetSkillPrimaryValue(shards));
        if (skill.increasePortalAppearenceChance) allChances[kPortal] += b;
        if (skill.id == SkillId::RoyalMagnet) allChances[kRoyal] += b + mode->currentScore;
        if (skill.increaseRoyalAppearenceChance) allChances[kRoyal] += b;
        if (skill.increaseChestAppearenceChance) allChances[kChest] += b;
        // Eggs gain a tenth; dividing by 10.0 keeps the fraction for rounding, so 27 adds 3 and
        // not 2.
        if (skill.increaseEggAppearenceChance) allChances[kEgg] += Random::RoundToInt(b / 10.0);
        if (skill.increasePowerUpAppearenceChance) allChances[kPowerUp] += b;
    }
    if (CurrentPowerUpId() == KV_PowerUp::LuckyCharm) {
        // These are weights and not percentages. With normal 60, portal 10, chest 30 and the rest
        // 0, a chest has 30 in 100; the charm makes it 1030 in 1350, about 76 percent.
        allChances[kChest] += 1000;
        allChances[kEgg] += 250;
    }

    const Random::WeightedRoll roll = Random::RollWeighted(allChances);
    totalChance = int32_t(roll.total);
    randomNumber = int32_t(roll.draw);

    // The tile whose number equals the dragon's next best score stays empty. The check comes after
    // the roll, so totalChance and randomNumber are still updated.
    if (tileCounter == scoreFlagRequired) {
        tileContent = TileContent::None;
        return;
    }
    tileContent = TileContent::None;
    for (const ContentSlot& slot : kSlots)
        if (slot.chance == roll.index) {
            tileContent = slot.content;
            slot.enable(*this);
        }
}

void KV_Tile::EnableTowers() {
    const bool top = tileType == TileType::Top || tileType == TileType::Both;
    const bool bottom = tileType == TileType::Bottom || tileType == TileType::Both;
    if (topTower) topTower->SetActive(top);
    if (bottomTower) bottomTower->SetActive(bottom);
    SetContentLocation();
}

void KV_Tile::RandomizeYOffset() {
    switch (tileType) {
        case TileType::Top:
            topYOffsetLevel = Random::Range(-3.0f, 0.5f);
            break;
        case TileType::Bottom:
            bottomYOffsetLevel = Random::Range(-0.5f, 3.0f);
            break;
        case TileType::Both:
            // The further the towers are spread, the less the pair may shift: a band of 5 and a
            // closure of 3 allow -2 to 2.
            yOffsetLevel = Random::Range(-(kHeightBand - closureLevel), kHeightBand - closureLevel);
            break;
        case TileType::None:
            break;
    }
}

void KV_Tile::UpdateYOffset() {
    float y = 0.0f;
    switch (tileType) {
        case TileType::Both:
            y = yOffsetLevel;
            break;
        case TileType::Bottom:
            y = bottomYOffsetLevel;
            break;
        case TileType::Top:
            y = topYOffsetLevel;
            break;
        case TileType::None:
            break;
    }
    Vector3 p = transform().position();
    transform().SetPosition({p.x, y, p.z});
}

void KV_Tile::UpdateClosureLevel() {
    if (topTower) topTower->transform.localPosition.y = closureLevel;
    if (bottomTower) bottomTower->transform.localPosition.y = -closureLevel;
}

void KV_Tile::MovingTile(float duration) {
    // An earlier endless loop would otherwise keep driving the same transform. The current height
    // becomes the centre: y = 1 with offset 2 swings from -1 to 3 and back.
    TweenManager::Get().Kill(transform());
    Transform& t = transform();
    const float y = t.position().y;
    TransformTween::MoveY(t, y + offset, duration).From(y - offset).SetEase(easeType).SetLoops(-1, LoopType::Yoyo);
}

void KV_Tile::SetContentLocation() {
    bool onTop = false;
    if (tileType == TileType::Both) {
        onTop = Random::Range(0, 2) == 0;
    } else if (tileType != TileType::Bottom) {
        return;  // Top and None leave the slots where they are
    }
    Transform* tower =
        onTop ? (topTower ? &topTower->transform : nullptr) : (bottomTower ? &bottomTower->transform : nullptr);
    if (!tower) return;
    const Vector3 mask = onTop ? scaleMask : Vector3(1.0f);
    // The top tower takes the position with all axes negated, so (0.5, 2, 0) becomes (-0.5, -2,
    // 0). Starting from the recorded bottom values keeps repeated moves from piling up mirrorings.
    const float side = onTop ? -1.0f : 1.0f;
    for (const ContentSlot& slot : kSlots)
        if (Transform* at = slot.onTower ? slot.onTower(*this) : nullptr)
            PlaceSlot(at, tower, this->*slot.bottomPosition * side, this->*slot.bottomScale * mask);
    isTop = onTop;
}

void KV_Tile::ReserveTowerChildren() {
    // The slots move between the towers as the tile is recycled: each tower has room for all of
    // them from the start, so that a move never grows its list of children during a run.
    size_t moving = 0;
    for (const ContentSlot& slot : kSlots)
        if (slot.onTower && slot.onTower(*this)) ++moving;
    // Slots already sitting on a tower are counted twice, which merely reserves extra room: 5
    // children including 3 slots reserve 8.
    for (GameObject* tower : {topTower.Get(), bottomTower.Get()})
        if (tower) tower->transform.ReserveChildren(size_t(tower->transform.childCount()) + moving);
}

void KV_Tile::PlaceSlot(Transform* slot, Transform* tower, const Vector3& position, const Vector3& scale) {
    slot->SetParent(tower, false);
    slot->localPosition = position;
    slot->localScale = scale;
}

void KV_Tile::DisableEverything() {
    for (const ContentSlot& slot : kSlots) slot.disable(*this);
}

void KV_Tile::EnablePortal() {
    // Without a world manager the previous portalTheme stays. The portrait is set before the
    // portal is switched on, so the old one is not shown first.
    if (auto* worlds = FindOnce(worlds_)) {
        worlds->RandomWorld();
        portalTheme = worlds->RandomTheme();
    }
    if (portalSpriteRenderer && portalTheme) KV_WorldArt::Show(*portalSpriteRenderer, portalTheme->portrait);
    if (portal) portal->SetActive(true);
}

void KV_Tile::ShowTower(bool top) {
    // Switches on the sprite and collider objects and their components too, which EnableTowers
    // does not touch.
    for (GameObject* go : top ? std::array{topTower.Get(), topTowerSprite.Get(), topTowerColliderObject.Get()}
                              : std::array{bottomTower.Get(), bottomTowerSprite.Get(), bottomTowerColliderObject.Get()})
        if (go) go->SetActive(true);
    if (SpriteRenderer* picture = (top ? topTowerSpriteRenderer : bottomTowerSpriteRenderer).Get())
        picture->SetEnabled(true);
    if (Collider2D* outline = (top ? topTowerCollider : bottomTowerCollider).Get()) outline->SetEnabled(true);
}
