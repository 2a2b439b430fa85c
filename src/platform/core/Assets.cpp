#include "platform/core/Assets.h"

#include <SDL.h>

namespace {

std::filesystem::path FindAssetRoot() {
    std::error_code ec;
    std::filesystem::path source = std::filesystem::path(KORVALEN_SOURCE_DIR) / "assets";
    if (std::filesystem::is_directory(source, ec)) return source;
    // SDL_GetBasePath works without SDL_Init; it ends with a separator.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return source;  // missing files are reported by whoever opens them
}

}  // namespace

std::filesystem::path AssetPath(std::string_view relative) {
    static const std::filesystem::path root = FindAssetRoot();
    return root / relative;
}
