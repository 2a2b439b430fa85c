/*
 * Resolves asset names against the assets folder that GameFiles has found.
 */
#include "platform/core/Assets.h"

#include "platform/core/GameFiles.h"

std::filesystem::path AssetPath(std::string_view relative) { return GameFiles::Assets() / relative; }
