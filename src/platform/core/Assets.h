#pragma once
// A file of the game's assets folder (see GameFiles for where that folder is found).

#include <filesystem>
#include <string_view>

/// `relative` inside the assets folder: AssetPath("sprites/misc/star.svg").
std::filesystem::path AssetPath(std::string_view relative);
