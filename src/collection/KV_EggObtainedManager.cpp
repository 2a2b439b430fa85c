/*
 * Runs the scene that presents a newly obtained egg, then returns to the screen the player came
 * from. Start reads the egg id from the game mode, dresses the egg and starts the effects, with
 * the name and the skip button following on timers. The id drives the egg, its name and its look
 * alike, so it must be set before any of them is asked for. Pressing skip fades the interface out
 * and picks the next screen from the scene name stored in the game mode.
 */
#include "collection/KV_EggObtainedManager.h"

#include <array>

#include "collection/KV_Egg.h"
#include "collection/KV_EggManager.h"
#include "collection/KV_InterfaceChannel.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/KV_LogTags.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"

std::string KV_EggObtainedManager::EggName(int id) const {
    // The order must follow the egg ids, as the key is taken at id - 1: id 7 reads entry 6, the
    // western egg.
    static constexpr std::array<const char*, 13> kKeys = {
        "S_EGG_OBTAINED.EGG_COMMON",  "S_EGG_OBTAINED.EGG_UNCOMMON",  "S_EGG_OBTAINED.EGG_RARE",
        "S_EGG_OBTAINED.EGG_EPIC",    "S_EGG_OBTAINED.EGG_LEGENDARY", "S_EGG_OBTAINED.EGG_MYTHIC",
        "S_EGG_OBTAINED.EGG_WESTERN", "S_EGG_OBTAINED.EGG_LEVIATHAN", "S_EGG_OBTAINED.EGG_FEATHERED",
        "S_EGG_OBTAINED.EGG_EASTERN", "S_EGG_OBTAINED.EGG_MOUNTAIN",  "S_EGG_OBTAINED.EGG_FAIRY",
        "S_EGG_OBTAINED.EGG_COSMIC"};
    if (id >= 1 && id <= 13) return Localization::Translate(kKeys[size_t(id - 1)]);
    // Ids beyond the key table use the egg's own untranslated name, or an empty text when there is
    // no such egg.
    const KV_Egg* egg = ShownEgg();
    return egg ? egg->name : std::string();
}

const KV_Egg* KV_EggObtainedManager::ShownEgg() const {
    // Looks up by position, not by the egg's id field, so the list has to be in id order without
    // gaps.
    if (obtainedEggID < 1 || size_t(obtainedEggID) > eggs.size()) return nullptr;
    return eggs[size_t(obtainedEggID - 1)];
}

// An id below 1 falls back to the first look, which also keeps the subtraction from wrapping
// round.
size_t KV_EggObtainedManager::LookIndex() const { return obtainedEggID >= 1 ? size_t(obtainedEggID - 1) : 0; }

void KV_EggObtainedManager::OnEnable() {
    // The button stays locked until the timer set in Start releases it, so an early tap cannot
    // skip the reveal.
    SetButtonUsable(false);
    Connect([this] { OnSkipButtonPressed(); });
}

void KV_EggObtainedManager::OnDisable() { Disconnect(); }

void KV_EggObtainedManager::Start() {
    if (eggs.empty() && KV_EggManager::instance) eggs = KV_EggManager::instance->eggs;
    PlaySound(Sound::ShinyWin);
    KV_InterfaceChannel::PlayClip(Sound::Shiny);
    // Without a game mode the id is 0, which matches no egg and leads to the error branch below.
    obtainedEggID = KV_GameMode::instance ? KV_GameMode::instance->eggObtainedID : 0;
    // Only the alpha is cleared, so the label keeps its colour and stays invisible until its
    // reveal.
    if (eggNameTMP) eggNameTMP->color.a = 0;
    if (const KV_Egg* egg = ShownEgg()) {
        Vector3 scale = egg->eggScale * kEggBaseScale;
        // Egg 11 is made 10% narrower in width and depth and keeps its height.
        if (obtainedEggID == 11) scale *= Vector3(0.9f, 1.0f, 0.9f);
        DressObtainedEgg(*egg, scale);
    } else {
        Log(LogTag::Egg, "No egg to show: egg " + std::to_string(obtainedEggID) + " is not registered",
            LogLevel::Error);
        if (obtainedEgg) obtainedEgg->SetActive(false);
    }
    ChangeColors();
    FlashScreen();
    InitialCameraZoomIn();
    PlayRainbowRaysParticles();
    PlayJumpyAnimationLooped();
    // The name comes at half a second and the button at one second, so the name reveal begins
    // before the player can leave.
    Invoke("ShowObtainedEgg", 0.5f, [this] { ShowObtainedEgg(); });
    Invoke("EnableSkipButton", 1.0f, [this] { EnableSkipButton(); });
}

void KV_EggObtainedManager::InitialCameraZoomIn() { ZoomCamera(0.1f, 5.0f, 2.0f, Ease::OutCubic); }

void KV_EggObtainedManager::ShowObtainedEgg() {
    // The callback may run after this object is gone, so it holds a checked reference and its own
    // copy of the id.
    Ref<KV_EggObtainedManager> self = this;
    const int id = obtainedEggID;
    ShowName([self, id] { return self ? self->EggName(id) : std::string(); });
}

void KV_EggObtainedManager::EnableSkipButton() { SetButtonUsable(true); }

void KV_EggObtainedManager::OnSkipButtonPressed() {
    PlaySound(Sound::Click);
    PlayHaptic(Haptic::Selection);
    KV_InterfaceChannel::FadeOut();
    // Locked at once, so a second tap during the fade cannot ask for another scene change.
    SetButtonUsable(false);
    KV_GameManager* game = KV_GameManager::instance;
    if (!game) return;
    // With no game mode the name is empty, which ends in the fallback to home.
    const std::string from = KV_GameMode::instance ? KV_GameMode::instance->fromScene : "";
    if (from == "S_Home" || from == "S_DailyBonus")
        game->Home(true);
    else if (from == "S_Store")
        game->Store(true);
    else if (from == "S_Progression")
        game->Progression(true);
    else if (from == "S_Quests")
        game->Quests(true);
    else {
        // Reached some other way (a test, the driver): home rather than a screen with no way out.
        Log(LogTag::Egg, "The obtained egg has no screen to go back to (came from \"" + from + "\"): going home",
            LogLevel::Warning);
        game->Home(true);
    }
}
