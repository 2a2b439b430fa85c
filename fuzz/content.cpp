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
#include <sstream>
#include <string>
#include <string_view>

#include "content/KV_ContentLoader.h"
#include "content/KV_Database.h"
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
#include "JsonValueMutator.h"

// The text after the first line is the JSON to change.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    const void* newline = std::memchr(data, '\n', size);
    if (!newline) return LLVMFuzzerMutate(data, size, maxSize);
    const size_t head = size_t(static_cast<const uint8_t*>(newline) - data) + 1;
    return JsonValueMutator::Mutate(data, size, maxSize, seed, head);
}
#endif
