/*
 * Locates the shipped files and remembers both the folder and the reason it was chosen. Root and
 * Origin read the same cached result, so they cannot disagree.
 */
#include "platform/core/GameFiles.h"

#include <SDL.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

/// The folder of the running program (SDL_GetBasePath needs no SDL_Init).
fs::path ProgramFolder() {
    fs::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    // Links are resolved so that paths built from this folder start at the program's real place;
    // on an error the raw path serves.
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(folder, ec);
    return ec ? folder : canonical;
}

// Compares the folders on disk, not their spelling; a folder that does not exist counts as
// different.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

const GameFiles::Found& GameFiles::Find() {
    // The static runs the search once, so later changes to the variable have no effect. A variable
    // set to an empty string counts as unset.
    static const Found found = [] {
        if (const char* root = std::getenv(kRootVariable); root && *root) return Found{fs::path(root), kRootVariable};
        const fs::path program = ProgramFolder();
        if (SameFolder(program, KORVALEN_BUILD_DIR))
            return Found{fs::path(KORVALEN_SOURCE_DIR), "the build's source checkout"};
        return Found{(program / KORVALEN_INSTALLED_DATA).lexically_normal(), "the installed copy"};
    }();
    return found;
}

const fs::path& GameFiles::Root() { return Find().root; }

const std::string& GameFiles::Origin() { return Find().origin; }
