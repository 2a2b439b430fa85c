// Every sound the game can ask for, found where it is asked for: the names the code plays
// (Sound::X, literal names handed to PlayAudioClip, a button's own clip name) and the names the
// content records carry. Each must have a record, and each record's variants authored audio, so no
// request in play falls back to "no sound record is named".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <functional>
#include <vector>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthParser.h"
#include "presentation/KV_RequestedNames.h"

namespace {

const std::filesystem::path kSource{KORVALEN_SOURCE_DIR};

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sound names by where they were found (file of the first use).
using Uses = std::map<std::string, std::string>;

// Every name after `marker` in `text`: an identifier, or up to the closing quote when the marker
// ends with one.
void NamesAfter(const std::string& text, const std::string& marker, std::vector<std::string>& out) {
    const bool quoted = marker.back() == '"';
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        size_t begin = at + marker.size(), end = begin;
        if (quoted)
            end = text.find('"', begin);
        else
            while (end < text.size() && (std::isalnum((unsigned char)text[end]) || text[end] == '_')) ++end;
        if (end != std::string::npos && end > begin) out.push_back(text.substr(begin, end - begin));
    }
}

void FromCode(Uses& uses) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        if (entry.path().filename() == "KV_RequestedNames.h") continue;  // the list itself
        const std::string text = Read(entry.path());
        std::vector<std::string> names;
        NamesAfter(text, "Sound::", names);
        NamesAfter(text, "PlayAudioClip(\"", names);
        NamesAfter(text, "audioClipKey = \"", names);
        for (const std::string& name : names) uses.emplace(name, entry.path().lexically_relative(kSource).string());
    }
}

void FromContent(Uses& uses) {
    const std::set<std::string> fields{"audioClip",          "deathAudioClips",     "explosionAudioClips",
                                       "powerUpActiveSound", "powerUpDestroySound", "powerUpPickUpSound"};
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& file) {
        if (j.is_array())
            for (const auto& e : j) walk(e, file);
        if (!j.is_object()) return;
        for (const auto& [key, value] : j.items()) {
            if (fields.count(key)) {
                if (value.is_string() && !value.get<std::string>().empty())
                    uses.emplace(value.get<std::string>(), file);
                if (value.is_array())
                    for (const auto& v : value)
                        if (v.is_string()) uses.emplace(v.get<std::string>(), file);
            } else {
                walk(value, file);
            }
        }
    };
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "content"))
        if (entry.path().extension() == ".json" && entry.path().filename() != "audio_clips.json")
            walk(nlohmann::json::parse(Read(entry.path())), entry.path().filename().string());
}

TEST(SoundNames, EverySoundAskedForHasARecordWithAuthoredAudio) {
    std::set<std::string> authored;
    for (const auto& clip : SynthParser::ParseFolder(AudioSystem::DefaultClipFolder()).clips)
        authored.insert(clip.name);
    std::map<std::string, std::vector<std::string>> records;
    for (const auto& r : nlohmann::json::parse(Read(kSource / "content/audio_clips.json")))
        records[r.at("name").get<std::string>()] = r.at("clips").get<std::vector<std::string>>();

    Uses uses;
    FromCode(uses);
    FromContent(uses);
    for (std::string_view name : KV_RequestedNames::sounds) uses.emplace(std::string(name), "KV_RequestedNames.h");
    ASSERT_GT(uses.size(), 40u) << "the walk found too little to be looking in the right places";
    for (const auto& [name, where] : uses) {
        auto record = records.find(name);
        if (record == records.end()) {
            ADD_FAILURE() << where << " asks for the sound \"" << name << "\", which has no record";
            continue;
        }
        EXPECT_FALSE(record->second.empty()) << name << " has no variant";
        for (const std::string& variant : record->second)
            EXPECT_TRUE(authored.count(variant)) << name << " plays " << variant << ", which is not authored";
    }
}

}  // namespace
