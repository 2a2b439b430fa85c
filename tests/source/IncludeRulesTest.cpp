// The layering of src/ as the includes show it: the engine layer (src/platform) never includes a
// game header, and the folders' headers never include each other in a circle. A folder is a
// top-level folder of src/ (its subfolders belong to it), except that each folder of src/platform
// counts on its own. Only headers make the folder graph: a source file may reach wherever it
// needs, a header that does is included by others and drags its folder's dependencies along.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(KORVALEN_SOURCE_DIR) / "src";

struct Include {
    std::string file;    ///< relative to src/
    int line;            ///< 1-based
    std::string target;  ///< as written, relative to src/
};

/// The folder a path under src/ belongs to: "dragon", "platform/core".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = path.substr(0, slash);
    if (top != "platform") return top;
    const size_t next = path.find('/', slash + 1);
    return next == std::string::npos ? top : path.substr(0, next);
}

/// The target of a quoted include line ("dragon/KV_Dragon.h"), or empty for any other line.
std::string QuotedInclude(std::string_view line) {
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#')) return "";
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) return "";
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with('"')) return "";
    const size_t end = line.find('"', 1);
    return end == std::string_view::npos ? "" : std::string(line.substr(1, end - 1));
}

/// Every quoted include of a file under src/ that names another file under src/.
std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (const std::string target = QuotedInclude(text); !target.empty() && fs::exists(kSource / target))
            out.push_back({fs::relative(file, kSource).generic_string(), line, target});
    return out;
}

std::vector<fs::path> SourceFiles(const fs::path& under, bool headersOnly) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(under)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || (!headersOnly && ext == ".cpp"))) out.push_back(e.path());
    }
    return out;
}

TEST(IncludeRules, ThePlatformIncludesNoGameHeader) {
    ASSERT_TRUE(fs::is_directory(kSource / "platform"));
    std::string offences;
    for (const fs::path& file : SourceFiles(kSource / "platform", false))
        for (const Include& inc : IncludesOf(file))
            if (!inc.target.starts_with("platform/"))
                offences += "\n  " + inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
    EXPECT_TRUE(offences.empty()) << "the engine layer must not know the game:" << offences;
}

TEST(IncludeRules, FolderHeadersIncludeEachOtherWithoutACircle) {
    // Folder -> folder, with one include that makes each edge (to name it in the message).
    std::map<std::string, std::map<std::string, Include>> edges;
    for (const fs::path& file : SourceFiles(kSource, true))
        for (const Include& inc : IncludesOf(file)) {
            const std::string from = FolderOf(inc.file), to = FolderOf(inc.target);
            if (!from.empty() && !to.empty() && from != to) edges[from].emplace(to, inc);
        }
    ASSERT_FALSE(edges.empty());

    // Depth-first search; a folder met again while still on the path closes a circle.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string circle;
    auto visit = [&](auto& self, const std::string& folder) -> void {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& [to, inc] : edges[folder]) {
            if (!circle.empty()) break;
            if (state[to] == 1) {
                auto at = std::find(path.begin(), path.end(), to);
                std::vector<std::string> loop(at, path.end());
                loop.push_back(to);
                for (size_t i = 0; i + 1 < loop.size(); ++i) {
                    const Include& step = edges[loop[i]].at(loop[i + 1]);
                    circle += "\n  " + loop[i] + " -> " + loop[i + 1] + " (" + step.file + ":" +
                              std::to_string(step.line) + " includes " + step.target + ")";
                }
            } else if (state[to] == 0) {
                self(self, to);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, targets] : edges)
        if (state[folder] == 0 && circle.empty()) visit(visit, folder);
    EXPECT_TRUE(circle.empty()) << "the headers of these folders include each other in a circle:" << circle;
}

}  // namespace
