/*
 * Gives run-time names a single spelling shared by the calling code and the content checks.
 * Sounds, effects and haptics pass through two steps: a constant that call sites use, and a list
 * that gathers the constants for checking. Localization keys and picture paths are written
 * straight into their lists. Everything here is a compile-time view of a string literal, so
 * nothing is allocated, no start-up order matters and the text lives as long as the program. The
 * compiler catches a misspelt constant, but not a constant missing from its list.
 */
#pragma once
// Every name the game code asks for at run time: sounds, pooled effects, haptics, localization
// keys of the screens and the pictures the screens draw. Game code takes its names from here, and
// the content checks make sure each one exists in the content, so a typo fails at start-up
// instead of going silent in play. Names that records reference (a world's music, a royal's death
// effect ...) are checked through the records.

#include <array>
#include <string_view>

// Call sites name what they ask for through these constants (Sound::Click, Effect::ScoreFlag_Red,
// Haptic::Selection); the lists below gather them for the content checks. A new name goes into
// both its namespace and its list; the lists size themselves.

namespace Sound {
// The constants stand in the same order as the entries of KV_RequestedNames::sounds, so the two
// can be compared side by side. Keep that order when adding one, as nothing in the compiler ties
// them together.
inline constexpr std::string_view Click = "Click";
// KV_Popup plays this on a left press, before it locks the buttons and hides.
inline constexpr std::string_view Cancel = "Cancel";
// Takes the place of Popup when a KV_Popup with `isError` set is shown; one showing plays one of
// the two, not both.
inline constexpr std::string_view Error = "Error";
// The opening sound of a KV_Popup whose `isError` is false.
inline constexpr std::string_view Popup = "Popup";
// The number is part of the name: there is no plain "Success" among the sounds, though the haptics
// have one.
inline constexpr std::string_view Success_1 = "Success_1";
// KV_Popup plays this on a right press unless the popup is transactional, in which case the owner
// supplies the sound.
inline constexpr std::string_view Success_2 = "Success_2";
inline constexpr std::string_view Win = "Win";
// KV_Popup does not play this itself: a transactional popup only stays silent on the confirm
// press.
inline constexpr std::string_view Transaction = "Transaction";
inline constexpr std::string_view Bounce = "Bounce";
// Also the beginning of ScoreCounter, which is a separate entry; renaming one by text replacement
// would change the other too.
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view ScoreCounter = "ScoreCounter";
inline constexpr std::string_view Pickup = "Pickup";
// Effect::CrownPop shares this identifier but holds "PS_CrownPop". The namespace at the call site
// decides whether the sound's name or the effect's is meant.
inline constexpr std::string_view CrownPop = "CrownPop";
// ShinyWin, ShinyCrack and the plain Shiny at the end of this group are three separate names.
inline constexpr std::string_view ShinyWin = "ShinyWin";
inline constexpr std::string_view ShinyCrack = "ShinyCrack";
inline constexpr std::string_view DragonWingFlap = "DragonWingFlap";
inline constexpr std::string_view DragonBite = "DragonBite";
// The haptics have their own, shorter name, Haptic::Death, so this one cannot be passed on to
// them.
inline constexpr std::string_view DragonDeath = "DragonDeath";
inline constexpr std::string_view TowerDemolition = "TowerDemolition";
inline constexpr std::string_view DimensionalRift = "DimensionalRift";
inline constexpr std::string_view ChestWoodBreak = "ChestWoodBreak";
// PowerUpPickup is separate from the plain Pickup above, and both need their own entry in the
// list.
inline constexpr std::string_view PowerUpPickup = "PowerUpPickup";
inline constexpr std::string_view PowerUpExpired = "PowerUpExpired";
// The matching words in the effects are HeartNovaExplosion, without "PowerUp", so neither name can
// be built from the other.
inline constexpr std::string_view PowerUpHeartNova = "PowerUpHeartNova";
inline constexpr std::string_view BreathFire = "BreathFire";
// The effect of the same identifier holds this text with "PS_" in front; the two values are not
// interchangeable.
inline constexpr std::string_view ThunderCloudExplosion = "ThunderCloudExplosion";
inline constexpr std::string_view RonokaMageMagic = "RonokaMageMagic";
inline constexpr std::string_view Timer = "Timer";
inline constexpr std::string_view Heart = "Heart";
// Not the same name as ShinyCrack, although both end in "Crack".
inline constexpr std::string_view EggCrack = "EggCrack";
// EggOpening and EggOpened differ only in their ending, and both are valid names, so swapping them
// passes the compiler and the content checks alike.
inline constexpr std::string_view EggOpening = "EggOpening";
inline constexpr std::string_view EggOpened = "EggOpened";
// Requested by name like the short sounds here, and so listed with them; music that a record
// refers to is checked through that record instead.
inline constexpr std::string_view PowerUpTheme = "PowerUpTheme";
// The prefix and underscores belong to the name itself, so the constant repeats them exactly.
inline constexpr std::string_view AC_Theme_Store = "AC_Theme_Store";
// The last entry here and in the list; a new sound goes after it in both places.
inline constexpr std::string_view Shiny = "Shiny";
}  // namespace Sound

namespace Effect {
// The "PS_" is part of each value because a KV_ParticleEffect carries it in its `name`, and the
// pool's object takes the effect's name. The driver's "vfx" command expects the full form as well:
// "PS_NovaExplosion", not "NovaExplosion".
inline constexpr std::string_view HeartNovaExplosion = "PS_HeartNovaExplosion";
// HeartNovaExplosion above contains this whole identifier but names a different effect, so a
// search for one also finds the other.
inline constexpr std::string_view NovaExplosion = "PS_NovaExplosion";
inline constexpr std::string_view ThunderCloudExplosion = "PS_ThunderCloudExplosion";
// The spelling "Mistery" is part of the key, unlike "MYSTERY" in the localization keys. Changing
// it means changing the content's name at the same time, or the lookup no longer matches.
inline constexpr std::string_view MisteryEggExplosion = "PS_MisteryEggExplosion";
// Red and blue are two effects with separate names, so a caller picks the colour by picking the
// constant.
inline constexpr std::string_view ScoreFlag_Red = "PS_ScoreFlag_Red";
inline constexpr std::string_view ScoreFlag_Blue = "PS_ScoreFlag_Blue";
// Emitting Sound::CrownPop by mistake would compile, since both are plain string views, but it
// lacks the "PS_" the effect's name begins with.
inline constexpr std::string_view CrownPop = "PS_CrownPop";
}  // namespace Effect

namespace Haptic {
// These are the game's own names, which the vibration manager turns into platform haptics. A new
// one therefore needs a mapping there, besides its constant and its list entry.
inline constexpr std::string_view Selection = "Selection";
// Written without a number, unlike Sound::Success_1 and Sound::Success_2.
inline constexpr std::string_view Success = "Success";
inline constexpr std::string_view Warning = "Warning";
// The sound used for an error is called Error, not Failure; the two sets of names do not run in
// parallel.
inline constexpr std::string_view Failure = "Failure";
// The impacts come as light, medium, rigid and soft; there is no heavy one in this set.
inline constexpr std::string_view LightImpact = "LightImpact";
inline constexpr std::string_view MediumImpact = "MediumImpact";
// Shorter than Sound::DragonDeath, which is a different name in a different namespace.
inline constexpr std::string_view Death = "Death";
inline constexpr std::string_view RigidImpact = "RigidImpact";
inline constexpr std::string_view SoftImpact = "SoftImpact";
// The last haptic here and in the list, which keep the same order.
inline constexpr std::string_view Fly = "Fly";
}  // namespace Haptic

// Gathers the names into arrays that the content checks can walk at run time or at compile time.
// std::to_array takes each length from its entries, so no count needs updating. In the lists of
// bare literals a forgotten comma still compiles: "ui/plus.svg" and "ui/minus.svg" would join into
// one path and the list would be one entry short. In the lists of constants the same slip is a
// compile error. Code that writes a key as a literal, as KV_Popup does with
// "S_STORE.BUY_MYSTERY_EGG_POPUP_BUY", relies on the same text standing in the list here.
class KV_RequestedNames {
public:
    /// Sound records played by name.
    static constexpr auto sounds = std::to_array<std::string_view>({Sound::Click,
                                                                    Sound::Cancel,
                                                                    Sound::Error,
                                                                    Sound::Popup,
                                                                    Sound::Success_1,
                                                                    Sound::Success_2,
                                                                    Sound::Win,
                                                                    Sound::Transaction,
                                                                    Sound::Bounce,
                                                                    Sound::Score,
                                                                    Sound::ScoreCounter,
                                                                    Sound::Pickup,
                                                                    Sound::CrownPop,
                                                                    Sound::ShinyWin,
                                                                    Sound::ShinyCrack,
                                                                    Sound::DragonWingFlap,
                                                                    Sound::DragonBite,
                                                                    Sound::DragonDeath,
                                                                    Sound::TowerDemolition,
                                                                    Sound::DimensionalRift,
                                                                    Sound::ChestWoodBreak,
                                                                    Sound::PowerUpPickup,
                                                                    Sound::PowerUpExpired,
                                                                    Sound::PowerUpHeartNova,
                                                                    Sound::BreathFire,
                                                                    Sound::ThunderCloudExplosion,
                                                                    Sound::RonokaMageMagic,
                                                                    Sound::Timer,
                                                                    Sound::Heart,
                                                                    Sound::EggCrack,
                                                                    Sound::EggOpening,
                                                                    Sound::EggOpened,
                                                                    Sound::PowerUpTheme,
                                                                    Sound::AC_Theme_Store,
                                                                    Sound::Shiny});
    /// Pooled effects emitted by name.
    static constexpr auto effects = std::to_array<std::string_view>(
        {Effect::HeartNovaExplosion, Effect::NovaExplosion, Effect::ThunderCloudExplosion, Effect::MisteryEggExplosion,
         Effect::ScoreFlag_Red, Effect::ScoreFlag_Blue, Effect::CrownPop});
    /// Haptic names the vibration manager maps to platform haptics.
    static constexpr auto haptics = std::to_array<std::string_view>(
        {Haptic::Selection, Haptic::Success, Haptic::Warning, Haptic::Failure, Haptic::LightImpact,
         Haptic::MediumImpact, Haptic::Death, Haptic::RigidImpact, Haptic::SoftImpact, Haptic::Fly});
    /// Localization keys the screens look up.
    static constexpr auto localizationKeys = std::to_array<std::string_view>({
        "S_DAILY_BONUS.COME_BACK",
        "S_DAILY_BONUS.CONTINUE",
        "S_DAILY_BONUS.CROWNS",
        "S_DAILY_BONUS.DAILY_BONUS",
        "S_DAILY_BONUS.DAY",
        "S_DAILY_BONUS.MYSTERY_EGG",
        "S_DAILY_BONUS.MYTHIC_EGG",
        "S_DRAGON_SELECTION.COLLECTION",
        "S_DRAGON_SELECTION.DRAGON_STATS_BARS_FORCE",
        "S_DRAGON_SELECTION.DRAGON_STATS_BARS_SPEED",
        "S_DRAGON_SELECTION.DRAGON_STATS_BARS_WEIGHT",
        "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL",
        "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_FOLLOW",
        "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_HOLD",
        "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_RHOLD",
        "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_RTAP",
        "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_TAP",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_COMMON",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_EPIC",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_LEGENDARY",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_MYTHIC",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_RARE",
        "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_UNCOMMON",
        "S_DRAGON_SELECTION.DRAGON_TYPE_COSMIC",
        "S_DRAGON_SELECTION.DRAGON_TYPE_EASTERN",
        "S_DRAGON_SELECTION.DRAGON_TYPE_FAIRY",
        "S_DRAGON_SELECTION.DRAGON_TYPE_FEATHERED",
        "S_DRAGON_SELECTION.DRAGON_TYPE_LEVIATHANS",
        "S_DRAGON_SELECTION.DRAGON_TYPE_MOUNTAIN",
        "S_DRAGON_SELECTION.DRAGON_TYPE_WESTERN",
        "S_DRAGON_SELECTION.MORE_EGGS_POPUP_PASS",
        "S_DRAGON_SELECTION.MORE_EGGS_POPUP_SURE",
        "S_DRAGON_SELECTION.MORE_EGGS_POPUP_TITLE",
        "S_EGG_OBTAINED.EGG_COMMON",
        "S_EGG_OBTAINED.EGG_COSMIC",
        "S_EGG_OBTAINED.EGG_EASTERN",
        "S_EGG_OBTAINED.EGG_EPIC",
        "S_EGG_OBTAINED.EGG_FAIRY",
        "S_EGG_OBTAINED.EGG_FEATHERED",
        "S_EGG_OBTAINED.EGG_LEGENDARY",
        "S_EGG_OBTAINED.EGG_LEVIATHAN",
        "S_EGG_OBTAINED.EGG_MOUNTAIN",
        "S_EGG_OBTAINED.EGG_MYTHIC",
        "S_EGG_OBTAINED.EGG_RARE",
        "S_EGG_OBTAINED.EGG_UNCOMMON",
        "S_EGG_OBTAINED.EGG_WESTERN",
        "S_EGG_OPENING.DUPLICATED",
        "S_EGG_OPENING.LEVEL_UP",
        "S_EGG_OPENING.NEW_DRAGON",
        "S_EGG_OPENING.TAP_TO_OPEN",
        "S_EGG_OPENING.YOU_GET_CROWNS",
        "S_GAME_SERVICES.ACHIEVEMENTS",
        "S_GAME_SERVICES.BEST_SCORES",
        "S_GAME_SERVICES.LEADERBOARD",
        "S_GAME_SERVICES.NO_SCORES",
        "S_GAME_SERVICES.SIGNED_OUT",
        "S_GAME_SERVICES.UNLOCKED",
        "S_HOME.GAMEPLAY.DRAGON_SCORE",
        "S_HOME.GAMEPLAY.DRAGON_SPEED_UP",
        "S_HOME.GAMEPLAY.HIGHSCORE",
        "S_HOME.HOME.TAP_TO_FLY",
        "S_HOME.PAUSE.GAME_PAUSED",
        "S_HOME.REVIVE.REVIVE",
        "S_HOME.TITLE.CREDITS",
        "S_HOME.TITLE.TAP_TO_PLAY",
        "S_LOADING.LOADING",
        "S_MYSTERY_EGG_OPENING.EGG_COMMON",
        "S_MYSTERY_EGG_OPENING.EGG_EPIC",
        "S_MYSTERY_EGG_OPENING.EGG_LEGENDARY",
        "S_MYSTERY_EGG_OPENING.EGG_MYTHIC",
        "S_MYSTERY_EGG_OPENING.EGG_RARE",
        "S_MYSTERY_EGG_OPENING.EGG_UNCOMMON",
        "S_NEST.ACCELERATE_EGG_POPUP_NO",
        "S_NEST.ACCELERATE_EGG_POPUP_TITLE",
        "S_NEST.ACCELERATE_EGG_POPUP_YES",
        "S_NEST.BUY_MORE_EGGS_POPUP_NO",
        "S_NEST.BUY_MORE_EGGS_POPUP_TITLE",
        "S_NEST.BUY_MORE_EGGS_POPUP_YES",
        "S_NEST.BUY_NEST_POPUP_BUY",
        "S_NEST.BUY_NEST_POPUP_NO",
        "S_NEST.BUY_NEST_POPUP_TITLE",
        "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_LEAVE",
        "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_STAY",
        "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_SUBTITLE",
        "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_TITLE",
        "S_NEST.CAREFUL_FREE_SLOTS_LEAVE",
        "S_NEST.CAREFUL_FREE_SLOTS_STAY",
        "S_NEST.CAREFUL_FREE_SLOTS_SUBTITLE",
        "S_NEST.CAREFUL_FREE_SLOTS_TITLE",
        "S_NEST.NEST_SLOT_BUY",
        "S_NEST.NEST_SLOT_DRAG",
        "S_NEST.NEST_SLOT_OPEN",
        "S_NEST.NOT_ENOUGH_CROWNS_POPUP_NO",
        "S_NEST.NOT_ENOUGH_CROWNS_POPUP_TITLE",
        "S_NEST.NOT_ENOUGH_CROWNS_POPUP_YES",
        "S_NEST.REMOVE_EGG_POPUP_KEEP",
        "S_NEST.REMOVE_EGG_POPUP_REMOVE",
        "S_NEST.REMOVE_EGG_POPUP_SUBTITLE",
        "S_NEST.REMOVE_EGG_POPUP_TITLE",
        "S_NEST.TITLE",
        "S_NEST.WATCH_AD_POPUP_NO",
        "S_NEST.WATCH_AD_POPUP_TITLE",
        "S_NEST.WATCH_AD_POPUP_YES",
        "S_POSTGAME.CROWNS",
        "S_POSTGAME.DUPLICATED_CROWNS",
        "S_POSTGAME.DUPLICATE_CROWNS",
        "S_POSTGAME.GAME_OVER",
        "S_POSTGAME.SHARE_MESSAGE",
        "S_POSTGAME.SHARE_SAVED",
        "S_POSTGAME.TOWERS",
        "S_PROGRESSION.PLAY_AND_EARN",
        "S_PROGRESSION.RANK_BRONZE",
        "S_PROGRESSION.RANK_DIAMOND",
        "S_PROGRESSION.RANK_GOLD",
        "S_PROGRESSION.RANK_MASTER",
        "S_PROGRESSION.RANK_NORMAL",
        "S_PROGRESSION.RANK_PLATINUM",
        "S_PROGRESSION.RANK_SILVER",
        "S_PROGRESSION.STATS_TITLE",
        "S_PROGRESSION.STATS_SCORE",
        "S_PROGRESSION.STATS_ONCE",
        "S_PROGRESSION.STATS_RANKS",
        "S_QUESTS.COLLECT_REWARDS",
        "S_QUESTS.COMPLETE_ALL_QUESTS",
        "S_QUESTS.QUEST_COMPLETED",
        "S_QUESTS.TITLE",
        "S_RATE_US.CANCEL",
        "S_RATE_US.FEEDBACK_POPUP_DESCRIPTION",
        "S_RATE_US.FIVE_STARS",
        "S_RATE_US.LOVE_KORVALEN",
        "S_RATE_US.LOVE_POPUP_DESCRIPTION",
        "S_RATE_US.MEH",
        "S_RATE_US.SUBMIT",
        "S_RATE_US.WE_LOVE_YOUR_FEEDBACK",
        "S_REWARDED_VIDEO.CAPTION",
        "S_REWARDED_VIDEO.REWARD_IN",
        "S_REWARDED_VIDEO.SLOGAN",
        "S_REWARDED_VIDEO.TITLE",
        "S_SETTINGS.ART_AND_PROGRAMMING",
        "S_SETTINGS.CLUB_NAME",
        "S_SETTINGS.COMPOSER",
        "S_SETTINGS.CREDITS",
        "S_SETTINGS.DELETE_GAME_SAVEDATA",
        "S_SETTINGS.FRAMERATE",
        "S_SETTINGS.LANGUAGE",
        "S_SETTINGS.LOGIN",
        "S_SETTINGS.LOGOUT",
        "S_SETTINGS.MUSIC",
        "S_SETTINGS.QUALITYLEVEL",
        "S_SETTINGS.QUALITYLEVEL_HIGH",
        "S_SETTINGS.QUALITYLEVEL_LOW",
        "S_SETTINGS.QUALITYLEVEL_MEDIUM",
        "S_SETTINGS.SETTINGS",
        "S_SETTINGS.SKILL_ICONS",
        "S_SETTINGS.SUPPORT",
        "S_SETTINGS.ACHIEVEMENTS",
        "S_SETTINGS.DEBUG_CONSOLE",
        "S_SETTINGS.DELETE_SAVE_POPUP_DELETE",
        "S_SETTINGS.DELETE_SAVE_POPUP_KEEP",
        "S_SETTINGS.DELETE_SAVE_POPUP_SUBTITLE",
        "S_SETTINGS.DELETE_SAVE_POPUP_TITLE",
        "S_SETTINGS.LEADERBOARD",
        "S_SETTINGS.RATE_US",
        "S_SETTINGS.SOUND",
        "S_SETTINGS.UNLOCK_ALL_DRAGONS",
        "S_SETTINGS.VIBRATION",
        "S_STORE.AD_COUNTER",
        "S_STORE.BUY_EGG_POPUP_BUY",
        "S_STORE.BUY_EGG_POPUP_COMMON",
        "S_STORE.BUY_EGG_POPUP_COSMIC",
        "S_STORE.BUY_EGG_POPUP_EASTERN",
        "S_STORE.BUY_EGG_POPUP_EPIC",
        "S_STORE.BUY_EGG_POPUP_FAIRY",
        "S_STORE.BUY_EGG_POPUP_FEATHERED",
        "S_STORE.BUY_EGG_POPUP_LEGENDARY",
        "S_STORE.BUY_EGG_POPUP_LEVIATHAN",
        "S_STORE.BUY_EGG_POPUP_MOUNTAIN",
        "S_STORE.BUY_EGG_POPUP_MYTHIC",
        "S_STORE.BUY_EGG_POPUP_NO",
        "S_STORE.BUY_EGG_POPUP_RARE",
        "S_STORE.BUY_EGG_POPUP_UNCOMMON",
        "S_STORE.BUY_EGG_POPUP_WESTERN",
        "S_STORE.BUY_MYSTERY_EGG_POPUP_BUY",
        "S_STORE.BUY_MYSTERY_EGG_POPUP_NO",
        "S_STORE.CLAIMED",
        "S_STORE.CROWNS_PACKS",
        "S_STORE.DAILY_OFFERS",
        "S_STORE.FREE",
        "S_STORE.FREE_OFFERS",
        "S_STORE.GET_CROWNS_POPUP_TITLE",
        "S_STORE.GET_MYTHIC_POPUP_TITLE",
        "S_STORE.GET_POPUP_YES",
        "S_STORE.INFO_MYSTERY_EGG_POPUP_CHANCES",
        "S_STORE.INFO_MYSTERY_EGG_POPUP_SURE",
        "S_STORE.INFO_MYSTERY_EGG_POPUP_TITLE",
        "S_STORE.MYSTERY_EGG",
        "S_STORE.MYTHIC_OFFER",
        "S_STORE.NOT_ENOUGH_CROWNS_POPUP_NO",
        "S_STORE.NOT_ENOUGH_CROWNS_POPUP_TITLE",
        "S_STORE.NOT_ENOUGH_CROWNS_POPUP_YES",
        "S_STORE.X2",
    });
    /// Pictures the screens and scene decorations draw (paths under assets/sprites).
    static constexpr auto sprites = std::to_array<std::string_view>({
        "ui/settings.svg",
        "ui/eggs.svg",
        "ui/cracked_eggs.svg",
        "ui/dragons.svg",
        "ui/quests.svg",
        "ui/egg_stand.svg",
        "ui/quest_card.svg",
        "ui/track_vertical.svg",
        "ui/fill_vertical.svg",
        "ui/speech_arrow.svg",
        "ui/node_disc.svg",
        "ui/progression_backdrop.svg",
        "ui/store.svg",
        "ui/mastery.svg",
        "ui/pause.svg",
        "ui/back.svg",
        "ui/crown.svg",
        "ui/lock.svg",
        "ui/star.svg",
        "ui/play.svg",
        "ui/close.svg",
        "ui/check.svg",
        "ui/video.svg",
        "ui/gift.svg",
        "ui/nest.svg",
        "ui/sound_on.svg",
        "ui/sound_off.svg",
        "ui/music_on.svg",
        "ui/music_off.svg",
        "ui/vibration.svg",
        "ui/vibration_off.svg",
        "ui/pill_outline.svg",
        "ui/leaderboard.svg",
        "ui/achievements.svg",
        "ui/share.svg",
        "ui/tower.svg",
        "ui/home.svg",
        "ui/card.svg",
        "ui/card_tall.svg",
        "ui/row.svg",
        "ui/info.svg",
        "ui/arrow_left.svg",
        "ui/arrow_right.svg",
        "ui/timer.svg",
        "ui/plus.svg",
        "ui/minus.svg",
        "ui/pill.svg",
        "ui/badge.svg",
        "ui/popup_panel.svg",
        "ui/panel.svg",
        "ui/button.svg",
        "ui/day_circle.svg",
        "ui/day_circle_special.svg",
        "ui/bar_track.svg",
        "ui/bar_fill.svg",
        "ui/rays.svg",
        "ui/crown_pile.svg",
        "ui/ribbon.svg",
        "ui/daily_backdrop.svg",
        "ui/daily_card.svg",
        "ui/ring.svg",
        "ui/disc.svg",
        "ui/round_play.svg",
        "ui/round_home.svg",
        "ui/round_close.svg",
        "ui/revive_glass.svg",
        "ui/revive_ring.svg",
        "ui/liquid_wave.svg",
        "ui/mail.svg",
        "ui/share_card.svg",
        "misc/portal.svg",
        "misc/crown.svg",
        "misc/bone.svg",
        "misc/wing.svg",
        "misc/cloud_1.svg",
        "misc/cloud_2.svg",
        "misc/cloud_3.svg",
        "misc/star.svg",
        "misc/raindrop.svg",
        "misc/bubble.svg",
        "misc/mist.svg",
        "misc/spark.svg",
        "misc/fire.svg",
        "misc/water.svg",
        "misc/logo.svg",
        "misc/flag_blue.svg",
        "misc/flag_red.svg",
        "misc/cosmic_star.svg",
        "misc/demon_blade.svg",
        "misc/clover.svg",
        "misc/snowflake.svg",
        "misc/wave_ring.svg",
        "misc/bolt.svg",
        "eggs/egg_mystery_icon.svg",
        "eggs/egg_cracked_overlay.svg",
        "ui/nest_backdrop.svg",
        "ui/nest_glow.svg",
        "ui/nest_locked.svg",
        "ui/nest_back.svg",
        "ui/nest_front.svg",
        "ui/video_badge.svg",
        "ui/nest_grid.svg",
    });

    /// The parameter "S_EGG_OPENING.YOU_GET_CROWNS" must carry in every language.
    static constexpr std::string_view duplicatedCrownsKey = "S_EGG_OPENING.YOU_GET_CROWNS";
    // A parameter's name inside the translated text, not a key, so it has no place in
    // `localizationKeys`; the key it belongs to is listed there. "S_POSTGAME.DUPLICATED_CROWNS"
    // ends in the same words but is a separate key. If the parameter is renamed, the text in every
    // language has to change with it.
    static constexpr std::string_view duplicatedCrownsParameter = "DUPLICATED_CROWNS";
};
