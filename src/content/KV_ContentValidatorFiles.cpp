// Content rules that look outside the records: the localization tables and the picture files.
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/KV_ContentLoader.h"
#include "content/KV_ContentValidator.h"
#include "platform/core/JsonText.h"
#include "presentation/KV_RequestedNames.h"

namespace {
// Where a key or picture was first named, so that a failure can point to a record to look at.
struct Use {
    std::string file;
    std::string record;
};

// The named parameters texts may carry; a text must carry the same ones in every language.
constexpr std::array<std::string_view, 4> Parameters{"PRIMARY_VALUE", "SECONDARY_VALUE", "QUESTS_AUX",
                                                     "DUPLICATED_CROWNS"};

// A file that cannot be opened comes back as empty text, with no error of its own; the callers
// then fail on the content. Binary mode keeps the bytes as they are on disk.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}
}  // namespace

// Works in three steps: gather the keys in use, test each language file against them, then compare
// the languages with each other.
void KV_ContentValidator::CheckLocalization() {
    // Every key in use, with its first user.
    std::map<std::string, Use> used;
    auto use = [&used](const LocalizedTerm& term, const char* file, const std::string& record) {
        // emplace does not overwrite, so a key shared by several records stays with the first one,
        // in the order skills, dragons, quests, screens.
        if (!term.empty()) used.emplace(term.term, Use{file, record});
    };
    for (const KV_Skill& s : db_.skills) {
        use(s.localizedName, KV_ContentLoader::SkillsFile, Label("skill", s.id));
        use(s.localizedDescription, KV_ContentLoader::SkillsFile, Label("skill", s.id));
    }
    for (const KV_Dragon& d : db_.dragons)
        use(d.localizedDescription, KV_ContentLoader::DragonsFile, Label("dragon", d.id));
    for (const KV_Quest& q : db_.quests)
        use(q.localizedDescription, KV_ContentLoader::QuestsFile, Label("quest", q.id));
    for (std::string_view key : KV_RequestedNames::localizationKeys)
        if (options_.requestedNames) used.emplace(std::string(key), Use{"the screens", "-"});

    std::filesystem::path folder = contentDir_ / "localization";
    std::vector<std::filesystem::path> files;
    // With the error code given, a missing folder yields an empty listing instead of an exception,
    // and the report then shows just the missing English table.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // The listing order of a directory is not specified; sorting keeps the report the same from
    // run to run.
    std::sort(files.begin(), files.end());
    if (std::none_of(files.begin(), files.end(), [](const auto& p) { return p.filename() == "en.json"; }))
        Fail("localization/en.json", "-", "the English table is missing");

    std::map<std::string, std::map<std::string, std::string>> tables;  // language file -> key -> text
    for (const auto& path : files) {
        std::string file = "localization/" + path.filename().string();
        nlohmann::json root;
        try {
            root = JsonText::Parse(ReadAll(path));
        } catch (const nlohmann::json::parse_error& e) {
            Fail(file, "-", std::string("not valid JSON: ") + e.what());
            // A file that cannot be parsed gets no table, so it takes no part in the comparisons
            // and does not cause a flood of missing keys.
            continue;
        }
        if (!root.is_object()) {
            Fail(file, "-", "expected one object of key -> text");
            continue;
        }
        auto& table = tables[file];
        for (const auto& [key, text] : root.items()) {
            // A value that is no string stays out of the table. If the key is in use, it is
            // therefore reported a second time below as missing.
            if (!text.is_string())
                Fail(file, "key \"" + key + "\"", "the text must be a string");
            else
                table[key] = text.get<std::string>();
        }
        for (const auto& [key, user] : used)
            if (!table.contains(key))
                Fail(file, "key \"" + key + "\"", "missing (used by " + user.file + ": " + user.record + ")");
        // This text is checked for its parameter even when all languages agree, because the
        // comparison further down would not notice if every one of them lacked it.
        auto crowns = table.find(std::string(KV_RequestedNames::duplicatedCrownsKey));
        if (crowns != table.end() &&
            crowns->second.find(KV_RequestedNames::duplicatedCrownsParameter) == std::string::npos)
            Fail(file, "key \"" + crowns->first + "\"",
                 "the text must carry the parameter " + std::string(KV_RequestedNames::duplicatedCrownsParameter));
    }
    // Every language has the same keys and, in each text, the same parameters.
    for (const auto& [file, table] : tables)
        for (const auto& [otherFile, other] : tables) {
            // The loops visit each pair in both directions. That is needed for missing keys, since
            // a table can only show the keys it has itself.
            if (file == otherFile) continue;
            for (const auto& [key, text] : table) {
                auto it = other.find(key);
                if (it == other.end()) {
                    // Keys in use were already reported while reading the file, so only unused
                    // ones are left to report. One that is absent from a single language is listed
                    // once for each other language that has it.
                    if (!used.contains(key)) Fail(otherFile, "key \"" + key + "\"", "missing (" + file + " has it)");
                    continue;
                }
                // Must stay after the test for missing keys, which needs both directions.
                if (file > otherFile) continue;  // compare each pair of texts once
                for (std::string_view parameter : Parameters) {
                    // Only presence counts, not how often a parameter appears. If en.json has
                    // PRIMARY_VALUE and de.json does not, the error is filed under de.json.
                    bool here = text.find(parameter) != std::string::npos;
                    bool there = it->second.find(parameter) != std::string::npos;
                    if (here != there)
                        Fail(here ? otherFile : file, "key \"" + key + "\"",
                             "the text lacks the parameter " + std::string(parameter) + " that " +
                                 (here ? file : otherFile) + " uses");
                }
            }
        }
}

// First gathers every picture named, then tests each path once, however many records share it.
// Errors come out sorted by path, because the map is.
void KV_ContentValidator::CheckSprites() {
    std::map<std::string, Use> pictures;  // path -> first user
    auto use = [&pictures](const SpriteRef& sprite, const char* file, const std::string& record) {
        // An unset picture is skipped here; whether one is required is left to the checks of the
        // records.
        if (!sprite.empty()) pictures.emplace(sprite.path, Use{file, record});
    };
    for (const KV_Dragon& d : db_.dragons) {
        use(d.dragonUp, KV_ContentLoader::DragonsFile, Label("dragon", d.id));
        use(d.dragonDown, KV_ContentLoader::DragonsFile, Label("dragon", d.id));
    }
    for (const KV_Skill& s : db_.skills) use(s.icon, KV_ContentLoader::SkillsFile, Label("skill", s.id));
    for (const KV_Egg& e : db_.eggs) {
        use(e.shopIcon, KV_ContentLoader::EggsFile, Label("egg", e.id));
        for (const auto& [name, texture] : e.material.textures)
            use(texture, KV_ContentLoader::EggsFile, Label("egg", e.id));
    }
    for (const KV_PowerUp& p : db_.powerUps) use(p.sprite, KV_ContentLoader::PowerUpsFile, Label("power-up", p.id));
    // Packs are named by their position counted from 1.
    for (size_t i = 0; i < db_.crownsPacks.size(); ++i)
        use(db_.crownsPacks[i].shopIcon, KV_ContentLoader::CrownsPacksFile, "crowns pack " + std::to_string(i + 1));
    for (const KV_Chest& c : db_.chests) use(c.sprite, KV_ContentLoader::ChestsFile, Label("chest", c.id));
    for (const KV_Royal& r : db_.royals) {
        use(r.idle, KV_ContentLoader::RoyalsFile, Label("royal", r.id));
        use(r.idle2, KV_ContentLoader::RoyalsFile, Label("royal", r.id));
    }
    for (const KV_Theme& t : db_.themes) {
        use(t.portrait, KV_ContentLoader::ThemesFile, Label("theme", t.id));
        for (const auto& [name, texture] : t.skyMaterial.textures)
            use(texture, KV_ContentLoader::ThemesFile, Label("theme", t.id));
        for (const KV_SceneryLayer& layer : t.environmentPrefab.layers)
            use(layer.sprite, KV_ContentLoader::ThemesFile, Label("theme", t.id));
    }
    for (const KV_World& w : db_.worlds) {
        use(w.portrait, KV_ContentLoader::WorldsFile, Label("world", w.id));
        use(w.tile.bottomTowerSprite, KV_ContentLoader::WorldsFile, Label("world", w.id));
        use(w.tile.topTowerSprite, KV_ContentLoader::WorldsFile, Label("world", w.id));
        use(w.tile.platformSprite, KV_ContentLoader::WorldsFile, Label("world", w.id));
    }
    for (const KV_Quest& q : db_.quests) use(q.icon, KV_ContentLoader::QuestsFile, Label("quest", q.id));
    for (const KV_ParticleEffect& e : db_.particleEffects)
        use(e.sprite, KV_ContentLoader::EffectsFile, "effect \"" + e.name + "\"");
    // Added last, so a picture that a record also names is reported under that record.
    for (std::string_view path : KV_RequestedNames::sprites)
        if (options_.requestedNames) pictures.emplace(std::string(path), Use{"the screens", "-"});

    for (const auto& [path, user] : pictures) {
        auto fail = [&, &path = path, &user = user](const std::string& why) {
            Fail(user.file, user.record, "picture \"" + path + "\" " + why);
        };
        // Turns away paths that could leave the sprites folder before touching the disk. Two dots
        // are refused anywhere, even within a file name, and the ending is case-sensitive, so
        // ".SVG" fails too.
        if (path.find("..") != std::string::npos || path.front() == '/' || !path.ends_with(".svg")) {
            fail("must be an .svg path inside assets/sprites");
            continue;
        }
        std::filesystem::path full = options_.assetsDir / "sprites" / path;
        if (!std::filesystem::is_regular_file(full)) {
            fail("is missing");
            continue;
        }
        // Without parsing, a picture passes as soon as its file exists.
        if (!options_.parseSprites) continue;
        std::string svg = ReadAll(full);
        // The tags have no closing bracket so that they also match with attributes. It is a plain
        // text search: "<text" matches "<textPath" as well, and a tag inside a comment counts.
        static constexpr std::array<std::string_view, 6> unsupported{"<text", "<filter", "<style",
                                                                     "<mask", "<image",  "<use"};
        auto bad = std::find_if(unsupported.begin(), unsupported.end(),
                                [&svg](std::string_view tag) { return svg.find(tag) != std::string::npos; });
        if (bad != unsupported.end()) {
            fail("uses " + std::string(*bad) + ">, which the renderer cannot draw");
            continue;
        }
        // The stream reads straight from svg without copying it, so the string must stay alive and
        // unchanged until the stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        if (!rw || !IMG_isSVG(rw)) {
            // On this path nothing else closes the stream. An empty file ends here as well, with a
            // null stream.
            if (rw) SDL_RWclose(rw);
            fail("is not an SVG file");
            continue;
        }
        // The 1 hands the stream over: SDL_image closes it whether or not loading works, so it
        // must not be closed again below.
        SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, "SVG");
        if (!surface) {
            fail(std::string("cannot be read as SVG: ") + IMG_GetError());
            continue;
        }
        // The size is read before the surface is freed; the pixels themselves are not needed.
        bool sized = surface->w > 0 && surface->h > 0;
        SDL_FreeSurface(surface);
        if (!sized) fail("has no size (width and height or a viewBox are needed)");
    }
}
