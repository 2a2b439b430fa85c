/*
 * Reads a folder tree into memory as relative paths with their bytes, and writes such a map out
 * again under another folder, both in binary so that contents stay byte for byte the same.
 */
#include "app/DataFolderSnapshot.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
// The log says what happened, it does not change what happens; it also grows while the game runs.
bool IsLog(const fs::path& relative) { return relative.filename().string().starts_with("korvalen.log"); }
}  // namespace

ResultOf<DataFolderSnapshot::Files> DataFolderSnapshot::Take(const fs::path& folder, const fs::path& leaveOut) {
    Files files;
    std::error_code ec;
    // Both sides of the later comparison are made canonical, so another spelling of the same path
    // still matches. An empty `leaveOut` leaves `skip` empty and no file is left out for it.
    const fs::path skip = leaveOut.empty() ? fs::path() : fs::weakly_canonical(leaveOut, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = fs::relative(it->path(), folder, ec);
        if (ec || IsLog(relative)) continue;
        if (!skip.empty() && fs::weakly_canonical(it->path(), ec) == skip) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The buffer iterators leave the stream's flags alone, so an empty file passes, while a
        // file that could not be opened has its fail bit set and ends here.
        if (!in && !in.eof()) return Result::Failure("cannot read " + it->path().string());
        files[relative.generic_string()] = std::move(bytes);
    }
    if (ec) return Result::Failure("cannot list " + folder.string() + ": " + ec.message());
    return files;
}

Result DataFolderSnapshot::Lay(const fs::path& folder, const Files& files) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Result::Failure("cannot make " + folder.string() + ": " + ec.message());
    for (const auto& [relative, bytes] : files) {
        const fs::path file = folder / fs::path(relative);
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing brings out a failed open or write while it can still be reported. A subfolder
        // that could not be made shows up here too, as a stream that never opened.
        if (!out.flush()) return Result::Failure("cannot write " + file.string());
    }
    return Result::Success();
}
