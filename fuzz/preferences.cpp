// The preferences file on any bytes: it opens (or is set aside) without crashing, and what it keeps
// is a JSON object of whole numbers.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        Logger::SetConsole(false);
        auto f = std::filesystem::temp_directory_path() / ("korvalen-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "preferences.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Preferences prefs;
    prefs.Open(file);
    prefs.SetInt("Framerate", prefs.GetInt("Framerate", 60));
    Logger::TakeRecent();
    return 0;
}

#ifdef KORVALEN_LIBFUZZER
#include "JsonValueMutator.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return JsonValueMutator::Mutate(data, size, maxSize, seed);
}
#endif
