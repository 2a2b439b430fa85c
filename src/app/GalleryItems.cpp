// The gallery's sheets of pick-ups, loot, royals, skills and loose icons.
#include <algorithm>
#include <vector>

#include "app/Gallery.h"
#include "app/GalleryStyle.h"
#include "content/KV_Database.h"
#include "platform/core/Assets.h"

using namespace GalleryStyle;

namespace {

/// The broken picture beside a chest's own: "chests/chest_iron.svg" -> "chests/chest_iron_broken.svg".
std::string BrokenPicture(const std::string& path) {
    const std::string ext = ".svg";
    // Any other ending gives an empty string, which Chests takes as having no broken picture. The
    // length is tested first because the subtraction would wrap round for a shorter path and
    // `compare` would throw.
    if (path.size() < ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0) return {};
    return path.substr(0, path.size() - ext.size()) + "_broken" + ext;
}

/// The world whose royals include `royal` (null when none does).
const KV_World* WorldOf(const KV_Royal& royal) {
    // The search compares addresses, so `royal` must be the database's own element and not a copy
    // of it. If several worlds list the same royal, the first one is returned.
    for (const KV_World& w : KV_Database::Get().worlds)
        if (std::find(w.royals.begin(), w.royals.end(), &royal) != w.royals.end()) return &w;
    return nullptr;
}

/// The SVG files of one folder under assets/sprites, as sprite paths, sorted.
std::vector<std::string> SpritesIn(const std::string& folder) {
    std::vector<std::string> out;
    // A folder that cannot be opened sets `ec` and yields no entries, so the result is an empty
    // list instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("sprites/" + folder), ec))
        if (entry.path().extension() == ".svg") out.push_back(folder + "/" + entry.path().filename().string());
    // Directories are listed in no fixed order, so without the sort the cells could change places
    // from one run or machine to another.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool Gallery::PowerUps() {
    const auto& powerUps = KV_Database::Get().powerUps;
    return Pages("powerups", "Power-ups", int(powerUps.size()), {4, 3, 340, 300},
                 [&](GallerySheet& s, const SDL_Rect& c, int i) {
                     const KV_PowerUp& p = powerUps[size_t(i)];
                     // Over its dramatic background colour, as when it is picked up.
                     s.Fill({c.x + 60, c.y + 10, 220, 210}, p.dramaticBackgroundColor);
                     // Drawn after the patch and a little smaller than it, so the background
                     // colour stays visible as an edge of 10 pixels at the sides and 5 above and
                     // below.
                     s.Art(p.sprite, {c.x + 70, c.y + 15, 200, 200});
                     s.Label(Named(p.id, p.name), {c.x + 10, c.y + 226, c.w - 20, 30}, Title());
                     Swatch(s, {c.x + 10, c.y + 262, 28, 28}, p.primaryColor);
                     Swatch(s, {c.x + 44, c.y + 262, 28, 28}, p.secondaryColor);
                     // A passive power-up is labelled "held" and its duration is not shown.
                     std::string kind = p.isPassive ? "held" : std::to_string(p.duration) + " s";
                     s.Label(kind + " · weight " + std::to_string(p.chance), {c.x + 82, c.y + 262, c.w - 92, 28},
                             Caption(16, 0));
                 });
}

bool Gallery::Chests() {
    const auto& chests = KV_Database::Get().chests;
    return Pages(
        "chests", "Chests", int(chests.size()), {4, 2, 420, 270}, [&](GallerySheet& s, const SDL_Rect& c, int i) {
            const KV_Chest& chest = chests[size_t(i)];
            s.Art(chest.sprite, {c.x + 10, c.y + 10, 190, 190});
            // Carries over the whole chest's colour replacements, so both pictures are coloured by
            // the same rule.
            SpriteRef broken{BrokenPicture(chest.sprite.path), chest.sprite.replacements};
            // When the name could not be formed or no such sprite exists, the right half of the
            // cell stays empty and the labels are drawn as usual.
            if (!broken.empty() && Sprites::Exists(broken.path)) s.Art(broken, {c.x + 220, c.y + 10, 190, 190});
            s.Label(Named(chest.id, chest.name), {c.x + 10, c.y + 204, c.w - 20, 30}, Title());
            // The casts drop any fraction, so crowns of 5 and 20 read "5–20 crowns".
            s.Label("whole · broken   ·   " + std::to_string(int(chest.crowns.x)) + "–" +
                        std::to_string(int(chest.crowns.y)) + " crowns · weight " + std::to_string(chest.chance),
                    {c.x + 10, c.y + 236, c.w - 20, 26}, Caption(16, 0));
        });
}

bool Gallery::Royals() {
    const auto& royals = KV_Database::Get().royals;
    return Pages("royals", "Royals", int(royals.size()), {4, 4, 340, 250},
                 [&](GallerySheet& s, const SDL_Rect& c, int i) {
                     const KV_Royal& r = royals[size_t(i)];
                     s.Art(r.idle, {c.x + 10, c.y + 10, 155, 155});
                     s.Art(r.idle2, {c.x + 175, c.y + 10, 155, 155});
                     s.Label("eyes open", {c.x + 10, c.y + 166, 155, 20}, Caption(14));
                     s.Label("eyes closed", {c.x + 175, c.y + 166, 155, 20}, Caption(14));
                     s.Label(Named(r.id, r.name), {c.x + 10, c.y + 188, c.w - 20, 30}, Title());
                     // `r` refers to the element in the database's list, as the address comparison
                     // in WorldOf requires. A royal that belongs to no world still gets its cell,
                     // with a note in place of the world's name.
                     const KV_World* world = WorldOf(r);
                     s.Label(world ? world->name : "in no world", {c.x + 10, c.y + 218, c.w - 20, 24}, Caption(16, 0));
                 });
}

bool Gallery::Skills() {
    const auto& skills = KV_Database::Get().skills;
    // A full page holds 72 icons and is 70 + 9 * 210 + 8 * 10 + 20 = 2060 pixels high. Eleven rows
    // would come to 2500, above the limit of 2400, and Pages would refuse every full page.
    return Pages("skills", "Skill icons", int(skills.size()), {8, 9, 180, 210},
                 [&](GallerySheet& s, const SDL_Rect& c, int i) {
                     const KV_Skill& k = skills[size_t(i)];
                     s.Art(k.icon, {c.x + 25, c.y + 8, 130, 130});
                     s.Label("<b>" + std::to_string(k.id) + "</b>", {c.x + 5, c.y + 142, c.w - 10, 24},
                             {20, false, Color(1.0f), 1});
                     s.Label(k.name, {c.x + 5, c.y + 166, c.w - 10, 40}, Caption(15));
                 });
}

bool Gallery::Icons() {
    std::vector<std::string> icons = SpritesIn("ui");
    // The temporary list lives until the loop ends, so its strings can be moved out. The joined
    // list is not sorted again: everything from ui/ comes before misc/.
    for (std::string& misc : SpritesIn("misc")) icons.push_back(std::move(misc));
    // The callback holds `icons` by reference, which works because Pages makes all its calls
    // before it returns.
    return Pages("icons", "Interface and loose art (ui/, misc/)", int(icons.size()), {8, 7, 170, 190},
                 [&](GallerySheet& s, const SDL_Rect& c, int i) {
                     const std::string& path = icons[size_t(i)];
                     s.Art(path, {}, {c.x + 20, c.y + 10, 130, 130});
                     // Cutting four characters needs no length test, since SpritesIn lets through
                     // only names with that extension. The folder stays in the label:
                     // "ui/coin.svg" becomes "ui/coin".
                     std::string name = path.substr(0, path.size() - 4);  // without ".svg"
                     s.Label(name, {c.x + 5, c.y + 146, c.w - 10, 40}, Caption(15));
                 });
}
