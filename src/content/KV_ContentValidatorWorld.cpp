// Content rules of power-ups, worlds, themes, tiles, royals and chests.
#include <algorithm>
#include <array>
#include <set>

#include "dragon/KV_SkillRules.h"
#include "content/KV_ContentLoader.h"
#include "content/KV_ContentValidator.h"

namespace {
// The spellings that easeType in a tile template may use. CheckTileTemplate compares them exactly,
// so "linear" is refused while "Linear" passes. The array length is written out and must grow with
// the list.
constexpr std::array<std::string_view, 9> EaseNames{"Linear",   "InQuad", "OutQuad", "InOutQuad", "InCubic",
                                                    "OutCubic", "InBack", "OutBack", "OutElastic"};

// Tests the value of each key against the floor. A key equal to the floor fails, so a floor of 0
// demands values above 0. A curve without keys passes, because all_of is true for an empty range.
bool CurveStaysAbove(const AnimationCurve& curve, float floor) {
    return std::all_of(curve.keys().begin(), curve.keys().end(),
                       [floor](const CurveKey& k) { return k.value > floor; });
}
}  // namespace

void KV_ContentValidator::CheckPowerUps() {
    const char* file = KV_ContentLoader::PowerUpsFile;
    if (db_.powerUps.size() != size_t(KV_PowerUp::Count))
        Fail(file, "-",
             std::to_string(db_.powerUps.size()) + " power-ups, but the game has the twelve power-ups 1 to 12");
    for (size_t i = 0; i < db_.powerUps.size(); ++i) {
        const KV_PowerUp& p = db_.powerUps[i];
        std::string record = Label("power-up", p.id);
        // Ids start at 1 and the index at 0, so the third entry, at index 2, must hold id 3. This
        // also excludes duplicates, which is why no set of seen ids is kept here.
        if (p.id != int32_t(i) + 1)
            Fail(file, record,
                 "ids must run 1 to 12 in list order: position " + std::to_string(i + 1) + " holds id " +
                     std::to_string(p.id));
        // A weight of 0 is allowed; only negative weights are refused.
        if (p.chance < 0) Fail(file, record, "the chance weight must not be negative");
        if (p.power < 0 || p.power > 10) Fail(file, record, "power must lie in 0 to 10");
        // The two sides must agree, so this catches both mistakes: a dragon heart that is not
        // passive and any other power-up that is. The id then decides which message fits.
        if (p.isPassive != (p.id == KV_PowerUp::DragonHeart))
            Fail(file, record,
                 p.id == KV_PowerUp::DragonHeart ? "the dragon heart is held, so isPassive must be true"
                                                 : "a timed power-up must not be passive");
        // This goes by the flag and not by the id, so a timed power-up wrongly marked passive is
        // reported for the flag alone and not for its duration too.
        if (!p.isPassive && p.duration <= 0) Fail(file, record, "a timed power-up needs a duration above 0");
        if (p.id == KV_PowerUp::DragonSenses && p.newCameraOrthographicSize <= 0)
            Fail(file, record, "dragon senses needs a camera size above 0");
        // Both ends are excluded: 0.5 passes, while 0 and 1 fail.
        if (p.id == KV_PowerUp::SandsOfTime && (p.newTimeScale <= 0 || p.newTimeScale >= 1))
            Fail(file, record, "sands of time needs a time scale between 0 and 1");
        if (p.id == KV_PowerUp::CurvedSpoon && p.radius <= 0)
            Fail(file, record, "the curved spoon needs a radius above 0");
    }
}

void KV_ContentValidator::CheckWorlds() {
    const char* file = KV_ContentLoader::WorldsFile;
    if (db_.worlds.empty()) Fail(file, "-", "there are no worlds");
    // This is an upper limit only; fewer worlds than the save has room for are accepted.
    if (db_.worlds.size() > size_t(SavedWorldCount))
        Fail(file, "-",
             std::to_string(db_.worlds.size()) + " worlds, but the save keeps explored flags for " +
                 std::to_string(SavedWorldCount));
    // Whether these skills are in use does not depend on the world, so it is asked once before the
    // loop. When a skill is not in use, its theme rule below is dropped.
    bool rainSkill = SkillInUse(45);
    bool nightSkill = SkillInUse(49);
    for (size_t i = 0; i < db_.worlds.size(); ++i) {
        const KV_World& w = db_.worlds[i];
        std::string record = Label("world", w.id);
        // World ids count from 0, unlike power-up ids: the entry at index 2 must hold id 2. The
        // rain exception below relies on the id, not on the position.
        if (w.id != int32_t(i))
            Fail(file, record,
                 "ids must run 0, 1, 2 ... in list order: position " + std::to_string(i) + " holds id " +
                     std::to_string(w.id));
        if (w.themes.empty()) Fail(file, record, "the world has no theme");
        if (w.royals.empty()) Fail(file, record, "the world has no royal");
        // A world without music is accepted; the null test comes first so that the type is read
        // only from an existing clip.
        if (w.audioClip && w.audioClip->type != AudioClipType::BGM)
            Fail(file, record, "the music \"" + w.audioClip->name + "\" is not a BGM sound");
        if (!CurveStaysAbove(w.spacingCurve, 0)) Fail(file, record, "the spacing curve must stay above 0");
        if (!CurveStaysAbove(w.closureCurve, 0)) Fail(file, record, "the closure curve must stay above 0");
        // Takes a pointer to a bool member of KV_Theme, so one helper serves both hasRain and
        // isNight. It returns false for a world without themes, so the callers test for that first
        // and an empty world is not reported again for missing rain or night.
        auto any = [&w](bool KV_Theme::*flag) {
            return std::any_of(w.themes.begin(), w.themes.end(), [flag](const KV_Theme* t) { return t->*flag; });
        };
        // The rain skill only changes the weather outside worlds 3 and 5.
        if (rainSkill && !w.themes.empty() && w.id != 3 && w.id != 5 && !any(&KV_Theme::hasRain))
            Fail(file, record, "the world has no rain theme, which skill 45 turns to");
        // Unlike the rain rule, this one exempts no world by id.
        if (nightSkill && !w.themes.empty() && !any(&KV_Theme::isNight))
            Fail(file, record, "the world has no night theme, which skill 49 turns to");
        // The tile is part of the world record, so it is checked inside this loop and its errors
        // carry the world's label.
        CheckTileTemplate(w);
    }
}

void KV_ContentValidator::CheckTileTemplate(const KV_World& w) {
    const char* file = KV_ContentLoader::WorldsFile;
    std::string record = Label("world", w.id) + " / tile";
    const KV_TileTemplate& t = w.tile;
    const KV_TileChances& c = t.tileChances;
    // Any single weight may be 0. Portals have no fixed weight but a curve, so they are checked
    // key by key below.
    if (c.normalChance < 0 || c.royalChance < 0 || c.chestChance < 0 || c.powerUpChance < 0 || c.eggChance < 0)
        Fail(file, record, "tile chance weights must not be negative");
    if (std::any_of(c.portalChanceCurve.keys().begin(), c.portalChanceCurve.keys().end(),
                    [](const CurveKey& k) { return k.value < 0; }))
        Fail(file, record, "the portal chance curve must not go below 0");
    // Both axes are tested for the tower and for its collider, so a size of 2 by 0 fails.
    if (t.towerSize.x <= 0 || t.towerSize.y <= 0 || t.colliderSize.x <= 0 || t.colliderSize.y <= 0)
        Fail(file, record, "towers and their colliders need a size above 0");
    // The speed matters only for tiles that can move; a fixed tile may leave it at 0.
    if (t.canMove && t.moveSpeed <= 0) Fail(file, record, "a moving tile needs a moveSpeed above 0");
    if (std::find(EaseNames.begin(), EaseNames.end(), t.easeType) == EaseNames.end())
        Fail(file, record, "easeType \"" + t.easeType + "\" is not an ease the game knows");
    if (t.chests.empty()) Fail(file, record, "the chest slot has no chest");
    if (t.powerUps.empty()) Fail(file, record, "the power-up slot offers no power-up");
    // Only a list of exactly one colour is refused. An empty list passes, and so do two or more
    // colours.
    if (t.bushColors.size() == 1) Fail(file, record, "bushColors needs two colours (the second for theme 49)");
    for (const KV_SkillRule& rule : KV_SkillRules::All()) {
        // A forcedPowerUp of 0 means that the rule forces nothing, which cannot clash with a real
        // power-up since those ids start at 1. Rules of skills that are not in use put no demand
        // on the slot.
        if (rule.forcedPowerUp == 0 || !SkillInUse(rule.id)) continue;
        // The match is by id. If a skill in use forces power-up 4 and the slot offers 1, 2 and 5,
        // the world is reported, once for each such skill.
        bool offered = std::any_of(t.powerUps.begin(), t.powerUps.end(),
                                   [&rule](const KV_PowerUp* p) { return p->id == rule.forcedPowerUp; });
        if (!offered)
            Fail(file, record,
                 "the power-up slot lacks power-up " + std::to_string(rule.forcedPowerUp) + ", which skill " +
                     std::to_string(rule.id) + " forces");
    }
}

void KV_ContentValidator::CheckThemes() {
    const char* file = KV_ContentLoader::ThemesFile;
    std::set<int32_t> seen;
    for (const KV_Theme& t : db_.themes) {
        std::string record = Label("theme", t.id);
        // FindTheme takes only an id, without a world, and returns the first match, so the same id
        // in two worlds would hide the later theme.
        if (!seen.insert(t.id).second)
            Fail(file, record, "theme ids must be unique over all worlds; this one is used twice");
        // The world is looked up by id, so this link is tested even when the ids in the world list
        // are out of order.
        if (!db_.FindWorld(t.worldId))
            Fail(file, record, "it names world " + std::to_string(t.worldId) + ", which does not exist");
        if (t.cloudDensity < 0 || t.windForce < 0)
            Fail(file, record, "cloud density and wind force must not be negative");
        if (t.environmentPrefab.sandstorm) {
            const KV_SandstormSettings& s = *t.environmentPrefab.sandstorm;
            // In each interval x is the minimum and y the maximum. Equal ends are accepted: 5 to 5
            // passes, 0 to 5 fails at the minimum and 5 to 3 at the order. Themes without a
            // sandstorm skip the whole block.
            if (s.apparitionInterval.x <= 0 || s.apparitionInterval.y < s.apparitionInterval.x ||
                s.durationInterval.x <= 0 || s.durationInterval.y < s.durationInterval.x)
                Fail(file, record, "sandstorm intervals need 0 < minimum <= maximum");
        }
    }
}

void KV_ContentValidator::CheckRoyalsAndChests() {
    std::set<int32_t> royals;
    for (const KV_Royal& r : db_.royals) {
        std::string record = Label("royal", r.id);
        if (!royals.insert(r.id).second) Fail(KV_ContentLoader::RoyalsFile, record, "the id is used twice");
        if (r.size.x <= 0 || r.size.y <= 0)
            Fail(KV_ContentLoader::RoyalsFile, record, "the collider needs a size above 0");
    }
    // Chests get a set of their own, so a chest and a royal may share an id.
    std::set<int32_t> chests;
    for (const KV_Chest& c : db_.chests) {
        std::string record = Label("chest", c.id);
        const char* file = KV_ContentLoader::ChestsFile;
        if (!chests.insert(c.id).second) Fail(file, record, "the id is used twice");
        if (c.chance < 0) Fail(file, record, "the chance weight must not be negative");
        // The range 0 to 0 passes. A range of 5 to 3 fails because its maximum lies below its
        // minimum.
        if (c.crowns.x < 0 || c.crowns.y < c.crowns.x)
            Fail(file, record, "crowns must be a range 0 <= minimum <= maximum");
    }
}
