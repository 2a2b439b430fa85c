/*
 * Runs a hatch from the closed egg to the way out. Start resolves the save's egg entry and its
 * dragon, sets the closed look and hands Flash to the egg as its last-piece callback. Flash then
 * changes the scene, has AddDragon update and save the collection, and schedules the info panel
 * and the stars. The stars end in either LevelUp or the crown payout, and both give the back
 * button back. dragonInside stays set throughout, while eggItem is valid only until AddDragon
 * removes the entry. isOpening marks that the burst has happened.
 */
#include "collection/KV_EggOpeningManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "collection/KV_DragonInfoText.h"
#include "collection/KV_EggAnimator.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_EggManager.h"
#include "collection/KV_EggOpeningDragonSlot.h"
#include "collection/KV_EggOpeningEgg.h"
#include "collection/KV_InterfaceChannel.h"
#include "content/KV_Database.h"
#include "dragon/KV_DragonManager.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "meta/QuestType.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_LogTags.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_GameServicesManager.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_LocalizedText.h"

namespace {

// Without a game services manager this and Progress do nothing, so the hatch itself does not
// depend on one.
void Unlock(const std::string& achievement) {
    if (KV_GameServicesManager::instance) KV_GameServicesManager::instance->UnlockAchievement(achievement);
}

void Progress(const std::string& achievement, double percent) {
    if (KV_GameServicesManager::instance)
        KV_GameServicesManager::instance->ReportAchievementProgress(achievement, percent);
}

// A list that is too short repeats its last entry: index 6 in a list of 3 gives entry 2. An empty
// list gives opaque black.
Color At(const std::vector<Color>& list, size_t index) {
    if (list.empty()) return Color(0, 0, 0, 1);
    return list[std::min(index, list.size() - 1)];
}

// Asks the live manager when there is one and the database otherwise; EggById works the same way.
const KV_Dragon* DragonById(int id) {
    if (KV_DragonManager::instance) return KV_DragonManager::instance->GetDragon(id);
    return KV_Database::Get().GetDragon(id);
}

const KV_Egg* EggById(int id) {
    if (KV_EggManager::instance) return KV_EggManager::instance->GetEgg(id);
    return KV_Database::Get().GetEgg(id);
}

// The star and label looks of the info panel.
constexpr float kDimStar = 0.25f;

}  // namespace

std::string KV_EggOpeningManager::IntToRomanNumbers(int number) { return KV_DragonInfoText::IntToRomanNumbers(number); }

// Each step up in rarity pays about two and a half times the one before, for example 190 for Rare
// and 475 for Epic.
int32_t KV_EggOpeningManager::DuplicatedCrowns(DragonRarity rarity) {
    switch (rarity) {
        case DragonRarity::Common:
            return 30;
        case DragonRarity::Uncommon:
            return 75;
        case DragonRarity::Rare:
            return 190;
        case DragonRarity::Epic:
            return 475;
        case DragonRarity::Legendary:
            return 1200;
        case DragonRarity::Mythic:
            return 3000;
    }
    // Reached only by a value outside the named rarities, which is paid like Common.
    return 30;
}

// Reads the save on each call, so the result goes up by one once AddDragon has added the shard. A
// missing save or dragon counts as level 0.
int KV_EggOpeningManager::level() const {
    const KV_SaveData* save = CurrentSave();
    return save && dragonInside ? save->GetDragonShards(dragonInside->id) : 0;
}

void KV_EggOpeningManager::Awake() {
    if (tapToOpenTMP) KV_LocalizedText::Set(*tapToOpenTMP, "S_EGG_OPENING.TAP_TO_OPEN");
}

void KV_EggOpeningManager::OnEnable() {
    KV_InterfaceChannel::SetVolume(1.0f);
    // The token is kept so that OnDisable can remove exactly this listener; the lambda holds this.
    if (backButton) backToken_ = backButton->AddListener([this] { BackButtonPressed(); });
}

void KV_EggOpeningManager::OnDisable() {
    if (backButton) backButton->RemoveListener(backToken_);
}

// Points eggItem straight into the save's list, so the pointer must be dropped once that entry is
// removed. Without a game mode the index is -1.
void KV_EggOpeningManager::FindEggItem() {
    KV_SaveData* save = CurrentSave();
    const int index = KV_GameMode::instance ? KV_GameMode::instance->currentOpeningEgg : -1;
    // The negative test comes before the cast, since -1 as size_t would be a huge number.
    if (!save || index < 0 || size_t(index) >= save->eggItems.size()) {
        Log(LogTag::Egg, "No egg to hatch: egg " + std::to_string(index) + " is not in the egg list", LogLevel::Error);
        eggItem = nullptr;
        return;
    }
    eggItem = &*std::next(save->eggItems.begin(), index);
}

void KV_EggOpeningManager::Start() {
    FindEggItem();
    const KV_Egg* eggType = eggItem ? EggById(eggItem->eggID) : nullptr;
    if (eggType && meshRenderer) {
        meshRenderer->material = std::make_shared<Material>(eggType->material);
        // The starting crack depth; the egg's taps count up from it, to 0.28 after the first.
        meshRenderer->material->SetFloat("BreakingLevel", 0.25f);
        meshRenderer->transform().localScale = eggType->eggScale * kEggBaseScale;
    }
    // An entry with dragon id 0 has none assigned yet and takes the game mode's current dragon.
    // The id is written into the save's own entry, and the lookup below depends on it.
    if (eggItem && eggItem->dragonInsideID == 0 && KV_GameMode::instance && KV_GameMode::instance->currentDragon)
        eggItem->dragonInsideID = KV_GameMode::instance->currentDragon->id;
    dragonInside = eggItem ? DragonById(eggItem->dragonInsideID) : nullptr;
    // Handed over before Flash switches dragonSlot on.
    if (dragonFigure) dragonFigure->dragon = dragonInside;

    ChangeColorsDefault();
    // Must follow ChangeColorsDefault, which sets the same background from entry 0 of its list.
    if (virtualCamera) virtualCamera->backgroundColor = cameraColorBefore;
    for (const Ref<GameObject>* shown : {&backgroundBefore, &particlesBefore, &nestSlot})
        if (*shown) (*shown)->SetActive(true);
    for (const Ref<GameObject>* hidden : {&particlesAfter, &dragonSlot})
        if (*hidden) (*hidden)->SetActive(false);
    if (levelUpTMP) levelUpTMP->gameObject().SetActive(false);
    if (backButton) backButton->interactable = false;
    if (backButtonImage) backButtonImage->color.a = 0;
    if (infoCanvasGroup) infoCanvasGroup->alpha = 0;

    if (!eggItem || !dragonInside) {
        // Nothing to hatch: the player can only leave.
        if (nestSlot) nestSlot->SetActive(false);
        if (tapToOpenTMP) tapToOpenTMP->color.a = 0;
        // isOpening stays false on this path, so BackButtonPressed goes to the nest and not
        // through LeaveEggOpening.
        SetBackButtonUsable();
        return;
    }
    if (egg) egg->onLastPiece = [this] { Flash(); };
    // The name is what Flash passes to CancelInvoke to stop the idle moves.
    Invoke("PlayEggAnimations", 1.5f, [this] { PlayEggAnimations(); });
    // Zooms out from 0.1 to 5 in two seconds; OutBack runs slightly past 5 before settling. The id
    // lets CameraPan kill this tween if the egg bursts before it is done.
    if (Ref<Camera> cam = virtualCamera)
        Tween::Value(0.1f, 5.0f, 2.0f,
                     [cam](float size) {
                         if (cam) cam->orthographicSize = size;
                     })
            .SetEase(Ease::OutBack)
            .SetId("CameraOrthoSize")
            .SetTarget(*cam);
}

// Escape acts as the back button, and only while that button is usable, so it cannot cut the burst
// short.
void KV_EggOpeningManager::Update() {
    if (Input::GetKeyDown(SDLK_ESCAPE) && backButton && backButton->IsInteractable()) backButton->Click();
}

void KV_EggOpeningManager::LateUpdate() {
    // The dragon keeps its size on screen through the camera's zoom (its picture is not redrawn
    // at every size the zoom passes through).
    if (!dragonSlot || !virtualCamera) return;
    // At half the default camera size zoom is 0.5: the slot's offset of 0.4 becomes 0.2 and its
    // scale 0.5, which looks the same on screen.
    const float zoom = virtualCamera->orthographicSize / Camera::kDefaultSize;
    const Vector3 centre = virtualCamera->transform().position();
    dragonSlot->transform.localPosition = Vector3(centre.x, centre.y, 0) + dragonSlotPosition * zoom;
    dragonSlot->transform.localScale = Vector3(zoom);
}

// Plays one idle move and schedules itself again after 1.5 to 5 seconds, until the burst. Draw 0
// gives the light shake, 1 the heavy one and anything else the jump, which always runs at speed 1
// while the shakes keep the random speed.
void KV_EggOpeningManager::PlayEggAnimations() {
    if (isOpening) return;
    if (eggAnimator) {
        eggAnimator->speed = Random::Range(0.75f, 1.0f);
        const int move = Random::Range(0, 4);
        if (move == 0) {
            eggAnimator->Play(KV_EggAnimator::kLightShake);
        } else if (move == 1) {
            eggAnimator->Play(KV_EggAnimator::kHeavyShake);
        } else {
            eggAnimator->speed = 1.0f;
            eggAnimator->Play(KV_EggAnimator::kJumpy);
        }
    }
    Invoke("PlayEggAnimations", Random::Range(1.5f, 5.0f), [this] { PlayEggAnimations(); });
}

void KV_EggOpeningManager::ChangeColorsDefault() {
    if (virtualCamera) virtualCamera->backgroundColor = At(cameraBackgroundColors, 0);
    if (outerBackgroundMaterial) outerBackgroundMaterial->SetColor("_OuterColor", At(outerBackgroundColors, 0));
    for (const Ref<ParticleSystem>& p : particles)
        if (p) p->startColor = ColorRange(At(particleColors, 0));
}

// The order matters: AddDragon has to run before the timed steps, because the stars and the label
// read the level it has just raised. The idle moves are cancelled here, and isOpening also stops
// PlayEggAnimations should it still be called.
void KV_EggOpeningManager::Flash() {
    KV_InterfaceChannel::SetPitch(1.0f);
    if (KV_AudioManager::instance && KV_AudioManager::instance->soundSource)
        KV_AudioManager::instance->soundSource->SetPitch(1.0f);
    isOpening = true;
    CancelInvoke("PlayEggAnimations");
    if (tapToOpenTMP) tapToOpenTMP->color.a = 0;
    FlashScreen();
    ChangeColors();
    CameraPan();
    PlayRainbowRaysParticles();
    AddDragon();
    DisableEggAndEnableDragon();
    Invoke("EnableInfoPanel", 0.5f, [this] { EnableInfoPanel(); });
    Invoke("DelayStarsAnimation", 1.0f, [this] { DelayStarsAnimation(); });
}

void KV_EggOpeningManager::FlashScreen() {
    // The tween holds its own Ref and tests it at each step, so it does not rely on this
    // component's field.
    Ref<Image> flash = flashImage;
    if (!flash) return;
    flash->gameObject().SetActive(true);
    Tween::Value(1.0f, 0.0f, 0.5f, [flash](float a) {
        if (flash) flash->color.a = a;
    }).SetTarget(*flash);
}

void KV_EggOpeningManager::ChangeColors() {
    // Entry 0 is the look before the burst, hence the + 1: a rarity value of 2 takes entry 3.
    // Without a dragon entry 1 is used.
    const size_t k = dragonInside ? size_t(dragonInside->rarity) + 1 : 1;
    if (virtualCamera) virtualCamera->backgroundColor = At(cameraBackgroundColors, k);
    if (outerBackgroundMaterial) {
        outerBackgroundMaterial->SetColor("_OuterColor", At(outerBackgroundColors, k));
        outerBackgroundMaterial->SetColor("_RaysColor", At(particleColors, k));
    }
    if (backgroundBefore) backgroundBefore->SetActive(false);
    if (particlesBefore) particlesBefore->SetActive(false);
    if (particlesAfter) particlesAfter->SetActive(true);
    for (const Ref<ParticleSystem>& p : particles) {
        if (!p) continue;
        p->startColor = ColorRange(At(particleColors, k));
        p->gameObject().SetActive(true);
        // Clearing first drops particles born in the old colour; simulating one full duration then
        // refills the effect before it plays.
        p->Clear();
        p->Simulate(p->duration);  // already in full flow
        p->Play();
    }
}

void KV_EggOpeningManager::CameraPan() {
    Ref<Camera> cam = virtualCamera;
    if (!cam) return;
    // A fast player can finish the egg while the opening zoom still runs, and two tweens would
    // then fight over orthographicSize.
    TweenManager::Get().Kill("CameraOrthoSize");
    // Starts again from 0.1, but OutCubic does most of the way early and does not overshoot: after
    // half a second the size is already about 4.4.
    Tween::Value(0.1f, 5.0f, 1.0f,
                 [cam](float size) {
                     if (cam) cam->orthographicSize = size;
                 })
        .SetEase(Ease::OutCubic)
        .SetId("CameraOrthoSize")
        .SetTarget(*cam);
}

void KV_EggOpeningManager::PlayRainbowRaysParticles() {
    if (shockwaveParticles) {
        shockwaveParticles->Clear();
        shockwaveParticles->gameObject().SetActive(false);
    }
    if (rainbowRaysParticles) {
        rainbowRaysParticles->gameObject().SetActive(true);
        rainbowRaysParticles->Play();
        rainbowRaysParticles->Emit(60);
    }
    // The lambda holds the shared pointer, so the material lives at least as long as the fade.
    if (std::shared_ptr<Material> m = outerBackgroundMaterial)
        Tween::Value(0.0f, 1.0f, 0.6f, [m](float a) { m->SetFloat("_RaysAlpha", a); }).SetTarget(*this);
}

// Books the hatch in one go: quest progress, the shard, removal of the egg, the counters and the
// achievements, then one save at the end that covers them together. Does nothing without a save or
// a dragon.
void KV_EggOpeningManager::AddDragon() {
    KV_SaveData* save = CurrentSave();
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    if (!save || !dragonInside) return;
    persistence->UpdateQuestsProgressByType(QuestType::OpenEggs, -1, 1);
    save->AddDragonShards(dragonInside->id, 1);
    if (eggItem) save->RemoveEggItem(*eggItem);
    eggItem = nullptr;  // the entry is gone with it
    // The removed entry's index no longer names this egg, so it is reset along with the pointer.
    if (KV_GameMode::instance) KV_GameMode::instance->currentOpeningEgg = -1;
    save->IncreaseEggsOpened();

    const double opened = save->eggsOpened;
    // Counted after the shard was added, so a dragon hatched for the first time is included.
    int owned = 0;
    if (KV_DragonManager::instance) {
        for (const KV_Dragon* d : KV_DragonManager::instance->dragons)
            if (d && KV_DragonManager::IsUnlocked(*d, *save)) ++owned;
    } else {
        for (const KV_Dragon& d : KV_Database::Get().dragons)
            if (KV_DragonManager::IsUnlocked(d, *save)) ++owned;
    }
    // Percentages of a fixed goal: 5 eggs opened report 20 percent of 25 here and 10 percent of 50
    // on the next line.
    Progress("Exotic Colleggtor", opened / 25.0 * 100.0);
    Progress("Master Colleggtor", opened / 50.0 * 100.0);
    Progress("Exotic Collector", double(owned) / 25.0 * 100.0);
    Progress("Master Collector", double(owned) / 67.0 * 100.0);
    switch (dragonInside->rarity) {
        case DragonRarity::Uncommon:
            Unlock("Uncommon Korvalen");
            break;
        case DragonRarity::Rare:
            Unlock("Rare Korvalen");
            break;
        case DragonRarity::Epic:
            Unlock("Epic Korvalen");
            break;
        case DragonRarity::Legendary:
            Unlock("Legendary Korvalen");
            break;
        case DragonRarity::Mythic:
            Unlock("Mythic Korvalen");
            break;
        default:
            Unlock("Common Korvalen");
            break;
    }
    const int L = level();
    // A first hatch leaves level 1 and unlocks nothing here; reaching level 3 unlocks "Level Up!
    // 3".
    if (L >= 2 && L <= kMaxLevel) Unlock("Level Up! " + std::to_string(L));
    // Has to come after the shard, since the skill texts are written for the new level.
    UpdateSkillInfo();
    persistence->SaveGame();
}

void KV_EggOpeningManager::UpdateSkillInfo() {
    if (!dragonInside || !dragonInside->skill) return;
    const KV_Skill& skill = *dragonInside->skill;
    const int L = level();
    // The lambda keeps a reference to the skill, so the dragon's data must outlive the label's use
    // of it; the level is copied and stays as it was at the hatch.
    if (skillName) KV_LocalizedText::Set(*skillName, [&skill, L] { return KV_DragonInfoText::SkillTitle(skill, L); });
    if (skillDescription)
        KV_LocalizedText::Set(*skillDescription, [&skill, L] { return KV_DragonInfoText::SkillDescription(skill, L); });
    if (skillImage) skillImage->sprite = skill.icon.path;
}

void KV_EggOpeningManager::DisableEggAndEnableDragon() {
    if (dragonNameTMP && dragonInside) {
        dragonNameTMP->text = dragonInside->name;
        // The rarity's colour reads on the dark panel whatever the dragon's own colours.
        dragonNameTMP->color = dragonInside->GetDragonRarityColor();
    }
    if (nestSlot) nestSlot->SetActive(false);
    if (dragonSlot) dragonSlot->SetActive(true);
    PlaySound(Sound::DragonBite);
}

// Starts half a second after the burst and takes 0.75 seconds, so the panel is still fading in
// when the stars begin at one second.
void KV_EggOpeningManager::EnableInfoPanel() {
    Ref<CanvasGroup> group = infoCanvasGroup;
    if (!group) return;
    Tween::Value(0.0f, 1.0f, 0.75f, [group](float a) {
        if (group) group->alpha = a;
    }).SetTarget(*group);
}

// Pops in star j, which must be from 0 to kMaxLevel - 1. The stars follow each other by their
// delay: 0.15 seconds for j = 0, 0.3 for j = 1 and 1.5 for j = 9. The one marked last also starts
// LevelUp, so below the top level that star must exist for the sequence to go on.
void KV_EggOpeningManager::AnimateStar(int j, bool last) {
    Ref<Image> star = starImages[size_t(j)];
    if (!star) return;
    // Tweens still running on the image or its transform would overwrite the starting values set
    // below; the two are separate targets, so each is completed.
    TweenManager::Get().Complete(*star);
    TweenManager::Get().Complete(star->transform());
    const float delay = float(j + 1) * 0.15f;
    star->color.a = kDimStar;
    star->transform().localScale = Vector3(0.0f);
    Tween::Value(kDimStar, 1.0f, 0.15f,
                 [star](float a) {
                     if (star) star->color.a = a;
                 })
        .SetDelay(delay)
        .SetTarget(*star);
    // The sound and LevelUp hang on the start of the scaling, not on its end, so the label appears
    // while the last star is still growing.
    TransformTween::Scale(star->transform(), 1.0f, 1.0f).SetEase(Ease::OutBack).SetDelay(delay).OnStart([this, last] {
        PlaySound(Sound::Click);
        if (!last) return;
        PlaySound(Sound::Success_2);
        LevelUp();
    });
}

// Below the top level, one star per level pops in and the last one leads to LevelUp: level 3
// animates stars 0, 1 and 2. At level 10 or above, including the hatch that reaches 10, all ten
// pop in with none marked last, and crowns with their own label take the place of LevelUp.
void KV_EggOpeningManager::DelayStarsAnimation() {
    const int L = std::clamp(level(), 0, kMaxLevel);
    for (int j = 0; j < kMaxLevel; ++j)
        if (starImages[size_t(j)]) starImages[size_t(j)]->color.a = kDimStar;
    if (L < kMaxLevel) {
        for (int j = 0; j < L; ++j) AnimateStar(j, j == L - 1);
        return;
    }
    for (int j = 0; j < kMaxLevel; ++j) AnimateStar(j, false);
    const int32_t crowns = DuplicatedCrowns(dragonInside ? dragonInside->rarity : DragonRarity::Common);
    if (KV_SaveData* save = CurrentSave()) save->AddCrowns(crowns);
    ShowPulsingLabel([crowns] {
        Localization& texts = Localization::Get();
        // Set before the texts are fetched so that they can include the amount, for example +475
        // for an Epic dragon.
        texts.SetParameter("DUPLICATED_CROWNS", "<b>+" + std::to_string(crowns) + "</b>");
        return texts.Get("S_EGG_OPENING.DUPLICATED") + "\n" + texts.Get("S_EGG_OPENING.YOU_GET_CROWNS");
    });
    Invoke("SetBackButtonUsable", 1.0f, [this] { SetBackButtonUsable(); });
}

void KV_EggOpeningManager::LevelUp() {
    SetBackButtonUsable();
    Invoke("SetBackButtonUsable", 1.5f, [this] { SetBackButtonUsable(); });
    // A first hatch welcomes the dragon; a repeat tells of the level it reached.
    const int L = level();
    // Both keys are string literals, so the pointer the lambda copies stays valid however late it
    // is called.
    const char* key = L <= 1 ? "S_EGG_OPENING.NEW_DRAGON" : "S_EGG_OPENING.LEVEL_UP";
    ShowPulsingLabel([key] { return Localization::Translate(key); });
}

// Replaces the label's words, springs it up from nothing and then pulses its opacity between 1 and
// 0.5, half a second each way.
void KV_EggOpeningManager::ShowPulsingLabel(KV_LocalizedText::Composer words) {
    Ref<Text> label = levelUpTMP;
    if (!label) return;
    KV_LocalizedText::Set(*label, std::move(words));
    label->gameObject().SetActive(true);
    label->transform().localScale = Vector3(0.0f);
    TransformTween::Scale(label->transform(), 1.0f, 1.5f).SetEase(Ease::OutElastic).SetDelay(0.35f);
    // The pulse loops without end, so one left from an earlier call would never stop by itself and
    // would compete with the new one.
    TweenManager::Get().Kill(*label);
    Tween::Value(1.0f, 0.5f, 0.5f,
                 [label](float a) {
                     if (label) label->color.a = a;
                 })
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(*label);
}

// Undoes what Start did to the button: it was both unusable and invisible.
void KV_EggOpeningManager::SetBackButtonUsable() {
    if (backButton) backButton->interactable = true;
    if (backButtonImage) backButtonImage->color.a = 1;
}

void KV_EggOpeningManager::BackButtonPressed() {
    if (backButton) {
        backButton->interactable = false;
        KV_ButtonFeedback::Play(backButton->transform(), true, scalePunch);
    }
    KV_InterfaceChannel::FadeOut();
    // The flag lets the scene be left only once, even if the button is clicked again.
    if (backButtonPressed) return;
    backButtonPressed = true;
    // A delayed SetBackButtonUsable from LevelUp or DelayStarsAnimation would otherwise switch the
    // button on again while the scene is being left.
    CancelInvoke("SetBackButtonUsable");
    KV_GameManager* game = KV_GameManager::instance;
    if (!game) return;
    // The rating prompt may follow a hatch; with nothing hatched the way back is the nest.
    if (isOpening)
        game->LeaveEggOpening();
    else
        game->Nest(false);
}
