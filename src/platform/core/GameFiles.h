#pragma once
// Where the game's shipped files (the content records and the assets) are, found once:
//   1. the folder KORVALEN_DATA_ROOT names, when that variable is set (a player's or packager's override);
//   2. the source checkout, when the program runs from the build folder it was built in;
//   3. share/korvalen beside the program's bin folder (an installed copy, wherever it was installed).
// An installed copy never reaches back into a source checkout that may have moved or changed.

#include <filesystem>
#include <string>

class GameFiles {
public:
    static constexpr const char* kRootVariable = "KORVALEN_DATA_ROOT";

    /// The folder holding content/ and assets/.
    static const std::filesystem::path& Root();
    static std::filesystem::path Content() { return Root() / "content"; }
    static std::filesystem::path Assets() { return Root() / "assets"; }
    /// How Root() was chosen, for the log: "KORVALEN_DATA_ROOT", "the build's source checkout" or
    /// "the installed copy".
    static const std::string& Origin();

private:
    struct Found {
        std::filesystem::path root;
        std::string origin;
    };
    static const Found& Find();
};
