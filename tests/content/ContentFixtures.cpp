/*
 * Builds throwaway content folders for the tests and turns what the loader and validator say about
 * them into comparable lists. A ScratchContent copies the base folder to a temporary one, then
 * walks the case folder and patches, deletes or overwrites files in the copy, so the fixtures
 * themselves stay unchanged. Check then runs over that copy, and its errors are held against the
 * lines Expected reads from the case's expect.txt.
 */
#include "ContentFixtures.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "content/KV_ContentLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace ContentFixtures {
namespace {
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Indices in a list patch count positions in the unpatched file: merging keeps positions and the
// removals come last. An index past the end makes at() throw, which fails the test.
void ApplyPatch(const fs::path& target, const json& patch) {
    json doc = json::parse(Read(target));
    if (doc.is_array()) {
        for (const auto& [key, change] : patch.items())
            if (key != "remove") doc.at(std::stoul(key)).merge_patch(change);
        if (patch.contains("remove")) {
            std::vector<size_t> drop = patch["remove"].get<std::vector<size_t>>();
            // Highest index first, because erasing shifts the later records down: dropping 1 and 3
            // in ascending order would take out record 1 and then the record that began at 4.
            std::sort(drop.rbegin(), drop.rend());
            for (size_t i : drop) doc.erase(i);
        }
    } else {
        doc.merge_patch(patch);
    }
    Write(target, doc.dump(1));
}
}  // namespace

fs::path Root() { return fs::path(KORVALEN_TEST_FIXTURES) / "content"; }
fs::path AssetsDir() { return Root() / "assets"; }

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Root())) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "base" && name != "assets") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Expected(const std::string& caseName) {
    std::vector<std::string> lines;
    std::istringstream in(Read(Root() / caseName / "expect.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

ScratchContent::ScratchContent(const std::string& caseName) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, and the counter keeps objects within one
    // process apart.
    dir_ = fs::temp_directory_path() /
           ("korvalen-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a run that ended without cleanup may have left this very folder
    // behind.
    fs::remove_all(dir_);
    fs::copy(Root() / "base", dir_, fs::copy_options::recursive);
    if (caseName.empty()) return;
    fs::path caseDir = Root() / caseName;
    for (const auto& entry : fs::recursive_directory_iterator(caseDir)) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), caseDir);
        std::string name = relative.string();
        if (name == "expect.txt") continue;
        if (EndsWith(name, ".patch.json")) {
            // For example, dragons.patch.json loses its 11-character ending and gains .json, so it
            // patches dragons.json.
            ApplyPatch(dir_ / name.substr(0, name.size() - std::string(".patch.json").size()).append(".json"),
                       json::parse(Read(entry.path())));
        } else if (EndsWith(name, ".missing")) {
            fs::remove(dir_ / name.substr(0, name.size() - std::string(".missing").size()));
        } else {
            fs::create_directories((dir_ / relative).parent_path());
            fs::copy_file(entry.path(), dir_ / relative, fs::copy_options::overwrite_existing);
        }
    }
}

ScratchContent::~ScratchContent() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

KV_ValidationOptions SmallContentOptions() {
    KV_ValidationOptions options;
    options.assetsDir = AssetsDir();
    options.requestedNames = false;
    return options;
}

std::vector<KV_ContentError> Check(const fs::path& contentDir, const KV_ValidationOptions& options) {
    KV_ContentLoader loader(contentDir);
    auto db = loader.Load();
    if (!loader.errors().empty()) return loader.errors();
    return KV_ContentValidator(*db, contentDir, options).Validate();
}

std::string Joined(const std::vector<KV_ContentError>& errors) {
    std::string all;
    for (const auto& e : errors) all += "  " + e.ToString() + "\n";
    return all;
}
}  // namespace ContentFixtures
