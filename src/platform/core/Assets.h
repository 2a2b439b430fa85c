#pragma once
// Where the game's shipped files are: the assets folder of the source tree the program was built
// from, or an "assets" folder next to the program when the source tree is not there (an installed
// copy).

#include <filesystem>
#include <string_view>

/// `relative` inside the assets folder: AssetPath("sprites/misc/star.svg").
std::filesystem::path AssetPath(std::string_view relative);
