// Runs a fuzz target's entry point without libFuzzer, for the test suite: every file of the seed
// folders as it is, then a fixed number of mutations of each (bit flips, byte changes, insertions,
// deletions, repeats and truncations, from a generator seeded by the file's name), so a change that
// breaks a reader shows up in an ordinary test run and every run tries the same inputs.
//
//   fuzz_replay_NAME [--mutations N] FOLDER...
//
// When an input crashes the target, it is written to fuzz-replay-failure (in the working folder)
// before the process dies; `fuzz_replay_NAME FILE` runs that one file again.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define KORVALEN_HAVE_SANITIZER_CALLBACK 1
#endif
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
namespace fs = std::filesystem;

// The input being run and what it is, kept for the crash report.
std::vector<uint8_t> current;
std::string currentName;

void SaveCurrent() {
    std::fprintf(stderr, "\nfuzz replay: the target failed on %s (%zu bytes); written to fuzz-replay-failure\n",
                 currentName.c_str(), current.size());
    if (FILE* f = std::fopen("fuzz-replay-failure", "wb")) {
        std::fwrite(current.data(), 1, current.size(), f);
        std::fclose(f);
    }
}

void OnSignal(int signal) {
    SaveCurrent();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// splitmix64: small, and the same sequence everywhere.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n == 0 ? 0 : size_t(Next() % n); }
};

uint64_t NameSeed(const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Bytes that change how a JSON or text reader goes on: brackets, quotes, escapes, digits, ends.
constexpr uint8_t kTelling[] = {'{', '}', '[', ']', '"', '\\', ',', ':', '-', '0', '9', 'e', '.', '\n', 0, 0xff, 0x80};

void MutateOnce(std::vector<uint8_t>& bytes, Random& rng) {
    const size_t at = rng.Below(bytes.size() + 1);
    switch (rng.Below(bytes.empty() ? 2 : 7)) {
        case 0:  // insert a telling byte
            bytes.insert(bytes.begin() + long(at), kTelling[rng.Below(sizeof kTelling)]);
            break;
        case 1:  // insert a run of one random byte
            bytes.insert(bytes.begin() + long(at), 1 + rng.Below(16), uint8_t(rng.Next()));
            break;
        case 2:  // flip one bit
            if (at < bytes.size()) bytes[at] ^= uint8_t(1u << rng.Below(8));
            break;
        case 3:  // overwrite with a telling byte
            if (at < bytes.size()) bytes[at] = kTelling[rng.Below(sizeof kTelling)];
            break;
        case 4: {  // delete a stretch
            const size_t n = std::min(bytes.size() - at, 1 + rng.Below(32));
            bytes.erase(bytes.begin() + long(at), bytes.begin() + long(at + n));
            break;
        }
        case 5: {  // repeat a stretch in place
            const size_t from = at;
            const size_t n = std::min(bytes.size() - from, 1 + rng.Below(64));
            std::vector<uint8_t> copy(bytes.begin() + long(from), bytes.begin() + long(from + n));
            bytes.insert(bytes.begin() + long(from), copy.begin(), copy.end());
            break;
        }
        default:  // cut the end off
            bytes.resize(at);
            break;
    }
}

void Run(const std::vector<uint8_t>& bytes, std::string name) {
    current = bytes;
    currentName = std::move(name);
    // A copy of its own, so a read past the end is caught as it would be under libFuzzer.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[std::max<size_t>(current.size(), 1)]);
    std::copy(current.begin(), current.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), current.size());
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
    size_t mutations = 0;
    std::vector<fs::path> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mutations" && i + 1 < argc) {
            mutations = std::strtoul(argv[++i], nullptr, 10);
        } else if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) seeds.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            seeds.push_back(arg);
        } else {
            std::cerr << "fuzz replay: " << arg << " is neither a seed file nor a folder of them\n";
            return 2;
        }
    }
    if (seeds.empty()) {
        std::cerr << "usage: " << argv[0] << " [--mutations N] FOLDER_OR_FILE...\n";
        return 2;
    }
    std::sort(seeds.begin(), seeds.end());

#ifdef KORVALEN_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(SaveCurrent);
#endif
    std::signal(SIGABRT, OnSignal);
    std::signal(SIGSEGV, OnSignal);
    std::signal(SIGFPE, OnSignal);

    size_t runs = 0;
    for (const fs::path& seed : seeds) {
        const std::vector<uint8_t> original = ReadFile(seed);
        const std::string name = seed.filename().string();
        Run(original, name);
        ++runs;
        Random rng{NameSeed(name)};
        for (size_t m = 0; m < mutations; ++m) {
            std::vector<uint8_t> bytes = original;
            const size_t steps = 1 + rng.Below(4);
            for (size_t s = 0; s < steps; ++s) MutateOnce(bytes, rng);
            Run(bytes, name + " mutation " + std::to_string(m));
            ++runs;
        }
    }
    std::cout << "fuzz replay: " << runs << " inputs from " << seeds.size() << " seeds, no failure\n";
    return 0;
}
