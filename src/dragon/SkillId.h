/*
 * Gives the skill ids 1 to 67 compile-time names, in one unbroken run with one constant per id.
 * The constants are plain int32_t values rather than an enum, so they compare directly with an id
 * read from data or with KV_SkillRule::id, and they can serve as case labels. Nothing here checks
 * an id: a number outside the run simply has no name. Having a name does not mean that a skill has
 * a coded effect.
 */
#pragma once
// Every skill's id, named after the skill in content/skills.json (dragon N flies with skill N).
// Code that gives a skill its coded effect, and the table of what each coded effect needs
// (KV_SkillRules), name the skill from here, never by its number.

#include <cstdint>

namespace SkillId {
// Numbering starts at 1, which leaves 0 free: a default-constructed KV_SkillRule has id 0 and so
// matches no constant here.
inline constexpr int32_t RoyalScent = 1;
inline constexpr int32_t Heartbreaker = 2;
inline constexpr int32_t BatteringDash = 3;
inline constexpr int32_t TimeWarp = 4;
inline constexpr int32_t StormCaller = 5;
inline constexpr int32_t RubbleMiner = 6;
inline constexpr int32_t GreedyGlow = 7;
inline constexpr int32_t FrostBreath = 8;
inline constexpr int32_t TreasureNose = 9;
inline constexpr int32_t RoyalGlutton = 10;
inline constexpr int32_t LingeringMagic = 11;
inline constexpr int32_t ChilliLover = 12;
inline constexpr int32_t SpoonBender = 13;
inline constexpr int32_t StaticSurge = 14;
inline constexpr int32_t MightyRoar = 15;
inline constexpr int32_t SunkenHoard = 16;
inline constexpr int32_t EggCharm = 17;
inline constexpr int32_t FrostfireFlutter = 18;
inline constexpr int32_t HeartyHunter = 19;
inline constexpr int32_t SpikedHide = 20;
inline constexpr int32_t CoinFlapper = 21;
inline constexpr int32_t HeartFlutter = 22;
inline constexpr int32_t PhantomFlap = 23;
inline constexpr int32_t SpoonSnack = 24;
inline constexpr int32_t SpicySnack = 25;
inline constexpr int32_t GapOpener = 26;
inline constexpr int32_t GroundForager = 27;
inline constexpr int32_t ThunderRoar = 28;
inline constexpr int32_t StartleRoar = 29;
inline constexpr int32_t TreasureHeart = 30;
inline constexpr int32_t Tailwind = 31;
inline constexpr int32_t LowFeeder = 32;
inline constexpr int32_t GhostSeeker = 33;
inline constexpr int32_t RoyalMagnet = 34;
inline constexpr int32_t FeastExtender = 35;
inline constexpr int32_t FarSight = 36;
inline constexpr int32_t MushroomFeast = 37;
inline constexpr int32_t Rampage = 38;
inline constexpr int32_t FrostSeeker = 39;
inline constexpr int32_t HourglassSeeker = 40;
inline constexpr int32_t Heartbound = 41;
inline constexpr int32_t TowerTax = 42;
inline constexpr int32_t PowerSense = 43;
inline constexpr int32_t CloverSeeker = 44;
inline constexpr int32_t Rainmaker = 45;
inline constexpr int32_t KeenEyes = 46;
inline constexpr int32_t RiftFinder = 47;
inline constexpr int32_t Timekeeper = 48;
inline constexpr int32_t MoonlitHunger = 49;
inline constexpr int32_t DemonBlade = 50;
inline constexpr int32_t StormSeeker = 51;
inline constexpr int32_t Unbreakable = 52;
inline constexpr int32_t GiantAppetite = 53;
inline constexpr int32_t FireBreather = 54;
inline constexpr int32_t ChillBite = 55;
inline constexpr int32_t MushroomSeeker = 56;
inline constexpr int32_t NovaRift = 57;
inline constexpr int32_t PixieDust = 58;
inline constexpr int32_t ToxicCloud = 59;
inline constexpr int32_t DustSeeker = 60;
inline constexpr int32_t MarsupialStomp = 61;
inline constexpr int32_t WildMagic = 62;
inline constexpr int32_t TreasureSeeker = 63;
inline constexpr int32_t Crescendo = 64;
inline constexpr int32_t StarSeeker = 65;
inline constexpr int32_t PhaseShift = 66;
// The highest id, so the next free one is 68. Existing numbers must stay put, because they have to
// agree with the content records: dropping FarSight (36) and shifting the rest down would give
// MushroomFeast the id 36 while its record is still 37.
inline constexpr int32_t RiftWalk = 67;
}  // namespace SkillId
