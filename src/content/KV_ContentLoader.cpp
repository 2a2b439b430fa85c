/*
 * Runs the whole load in a fixed order and holds the helpers for reading a file and for resolving
 * sounds by name. Problems are added to one error list and loading carries on, so a single run can
 * report faults from many files. Only a missing content folder ends the load early, with an empty
 * database.
 */
#include "content/KV_ContentLoader.h"
#include "content/KV_ContentLoaderDetail.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/JsonText.h"

KV_ContentLoader::KV_ContentLoader(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {}

std::unique_ptr<KV_Database> KV_ContentLoader::Load() {
    errors_.clear();
    // Created on the heap because eggs store this database's address; returning the pointer does
    // not move the object.
    auto db = std::make_unique<KV_Database>();
    if (!std::filesystem::is_directory(dir_)) {
        errors_.push_back({dir_.string(), "-", "the content folder does not exist"});
        return db;
    }
    // Each list is complete before any later list takes pointers into it.
    LoadAudioClips(*db);
    LoadEffects(*db);
    LoadSkills(*db);
    LoadDragons(*db);
    LoadEggs(*db);
    LoadPowerUps(*db);
    LoadCrownsPacks(*db);
    LoadChests(*db);
    LoadRoyals(*db);
    LoadThemes(*db);
    LoadWorlds(*db);
    LoadNests(*db);
    LoadQuests(*db);
    LoadProgressTree(*db);
    // Needs the eggs in place, since it resolves ids to pointers into their list.
    LoadDailyEggs(*db);
    return db;
}

bool KV_ContentLoader::ReadFile(const char* file, Json& out) {
    std::ifstream in(dir_ / file, std::ios::binary);
    if (!in) {
        errors_.push_back({file, "-", "the file is missing or cannot be read"});
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    try {
        out = JsonText::Parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        size_t upTo = std::min(text.size(), e.byte == 0 ? size_t(0) : size_t(e.byte - 1));
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(upTo), '\n'));
        errors_.push_back({file, "line " + std::to_string(line), std::string("not valid JSON: ") + e.what()});
        return false;
    }
}

const KV_AudioClip* KV_ContentLoader::ReadClip(KV_RecordReader& reader, std::string_view key, const KV_Database& db,
                                               bool required) {
    std::string name;
    const Json* raw = reader.Raw(key);
    // Absent and null mean the same: an error only when the sound is required. A name that matches
    // no sound is an error either way.
    if (!raw || raw->is_null()) {
        if (required) reader.Fail("field \"" + std::string(key) + "\" is missing");
        return nullptr;
    }
    if (!reader.Required(key, name)) return nullptr;
    const KV_AudioClip* clip = db.FindAudioClip(name);
    if (!clip) reader.Fail("field \"" + std::string(key) + "\": no sound is named \"" + name + "\"");
    return clip;
}

std::vector<const KV_AudioClip*> KV_ContentLoader::ReadClips(KV_RecordReader& reader, std::string_view key,
                                                             const KV_Database& db) {
    std::vector<std::string> names;
    std::vector<const KV_AudioClip*> clips;
    if (!reader.Required(key, names)) return clips;
    // An unknown name is reported and left out, so the result can be shorter than the list in the
    // file.
    for (const std::string& name : names) {
        if (const KV_AudioClip* clip = db.FindAudioClip(name))
            clips.push_back(clip);
        else
            reader.Fail("field \"" + std::string(key) + "\": no sound is named \"" + name + "\"");
    }
    return clips;
}
