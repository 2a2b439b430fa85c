// The content loader and its rules on a content folder with one file replaced by any bytes: the
// load is refused with its problems listed, or accepted, and never crashes. The input's first line
// names the file it replaces ("dragons.json", "localization/es.json"); a line that names no file
// still picks one, by its bytes, so mutations of the name keep reaching the loader.
//
// Under libFuzzer most inputs are changed one JSON value at a time (see the mutator at the end):
// byte changes alone leave almost every file malformed, and the rules behind the reader unreached.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/KV_ContentLoader.h"
#include "content/KV_Database.h"
#include "platform/core/JsonText.h"
#include "platform/log/Log.h"

namespace {
namespace fs = std::filesystem;

constexpr std::array<const char*, 17> kFiles{KV_ContentLoader::AudioClipsFile,
                                             KV_ContentLoader::EffectsFile,
                                             KV_ContentLoader::SkillsFile,
                                             KV_ContentLoader::DragonsFile,
                                             KV_ContentLoader::EggsFile,
                                             KV_ContentLoader::PowerUpsFile,
                                             KV_ContentLoader::CrownsPacksFile,
                                             KV_ContentLoader::ChestsFile,
                                             KV_ContentLoader::RoyalsFile,
                                             KV_ContentLoader::ThemesFile,
                                             KV_ContentLoader::WorldsFile,
                                             KV_ContentLoader::NestsFile,
                                             KV_ContentLoader::QuestsFile,
                                             KV_ContentLoader::ProgressTreeFile,
                                             KV_ContentLoader::DailyEggsFile,
                                             "localization/en.json",
                                             "localization/es.json"};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteAll(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

/// A copy of the game's content, made once; each input changes one file and puts it back after.
struct Scratch {
    fs::path dir;
    std::array<std::string, kFiles.size()> originals;

    Scratch() {
        Logger::SetConsole(false);
        dir = fs::temp_directory_path() / ("korvalen-fuzz-content-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(KV_Database::DefaultContentDir(), dir, fs::copy_options::recursive);
        for (size_t i = 0; i < kFiles.size(); ++i) originals[i] = ReadAll(dir / kFiles[i]);
    }
};

size_t PickFile(std::string_view name) {
    for (size_t i = 0; i < kFiles.size(); ++i)
        if (name == kFiles[i]) return i;
    size_t sum = 0;
    for (unsigned char c : name) sum += c;
    return sum % kFiles.size();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const std::string_view text = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    const size_t file = PickFile(name);

    WriteAll(scratch.dir / kFiles[file], text);
    // As the game loads it: the records, then the rules (pictures by name only, not drawn).
    KV_Database::Load(scratch.dir, KV_Database::DefaultAssetsDir());
    KV_Database::Reset();
    Logger::TakeRecent();
    WriteAll(scratch.dir / kFiles[file], scratch.originals[file]);
    return 0;
}

#ifdef KORVALEN_LIBFUZZER
namespace {
using Json = nlohmann::json;

/// Every value of the document, the root first.
std::vector<Json*> Values(Json& root) {
    std::vector<Json*> all{&root};
    for (size_t i = 0; i < all.size(); ++i) {
        Json& v = *all[i];
        if (v.is_structured())
            for (auto& child : v) all.push_back(&child);
    }
    return all;
}

// Numbers at the edges the readers check: signs, zero, the int and float ranges.
constexpr double kNumbers[] = {0,      -1,  1, 0.5, 2, 7, 13, 67, 100, 2147483647.0, 2147483648.0, -2147483649.0,
                               3.4e38, 1e39};

void ChangeValue(Json& doc, std::minstd_rand& rng) {
    std::vector<Json*> values = Values(doc);
    Json& v = *values[rng() % values.size()];
    auto other = [&]() -> const Json& { return *values[rng() % values.size()]; };
    switch (rng() % 6) {
        case 0:  // another value of the same file in its place (a name, an id, a record)
            v = Json(other());
            return;
        case 1:  // a value of another kind
            v = std::array<Json, 6>{nullptr, true, 0, "", Json::array(), Json::object()}[rng() % 6];
            return;
        default:
            break;
    }
    if (v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        v = std::array<int64_t, 5>{n + 1, n - 1, -n, n * 2, 0}[rng() % 5];
    } else if (v.is_number()) {
        v = kNumbers[rng() % std::size(kNumbers)];
    } else if (v.is_string()) {
        std::string text = v.get<std::string>();
        if (!text.empty() && rng() % 2)
            text.erase(rng() % text.size(), 1);
        else
            text.insert(text.begin() + long(text.empty() ? 0 : rng() % text.size()), "x/.#9"[rng() % 5]);
        v = text;
    } else if (v.is_boolean()) {
        v = !v.get<bool>();
    } else if (v.is_array() && !v.empty()) {
        const size_t at = rng() % v.size();
        if (rng() % 2)
            v.erase(at);
        else
            v.insert(v.begin() + long(rng() % (v.size() + 1)), Json(v[at]));
    } else if (v.is_object() && !v.empty()) {
        auto it = std::next(v.begin(), long(rng() % v.size()));
        const std::string key = it.key();
        if (rng() % 2) {
            v.erase(key);
        } else {
            Json moved = *it;
            v.erase(key);
            v[key + "x"] = std::move(moved);  // a misspelt field
        }
    } else {
        v = kNumbers[rng() % std::size(kNumbers)];
    }
}
}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand rng(seed);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    // A quarter of the time, and whenever the file is no JSON, the bytes change as libFuzzer likes.
    if (rng() % 4 == 0 || newline == std::string_view::npos) return LLVMFuzzerMutate(data, size, maxSize);
    Json doc = JsonText::TryParse(input.substr(newline + 1));
    if (doc.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
    for (unsigned changes = 1 + rng() % 3; changes > 0; --changes) ChangeValue(doc, rng);
    const std::string out =
        std::string(input.substr(0, newline + 1)) + doc.dump(1, ' ', false, Json::error_handler_t::replace);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
#endif
