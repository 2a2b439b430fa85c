// Runs the real program with --gallery and looks at the contact sheets it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>

#include <SDL.h>
#include <SDL_image.h>

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the program could not be started, so a failed launch does not pass
// for a clean exit.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Standard error is merged into the output, so the failure test can search there for the error
// message. The exit code is the raw wait status from pclose: 0 still means a clean exit, but an
// exit with 1 reads as 256, so compare it with 0 only.
ProgramRun RunProgram(const std::string& args) {
    ProgramRun run;
    std::string cmd = std::string(KORVALEN_BINARY) + " --headless " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    run.exitCode = pclose(p);
    return run;
}

// Stays all zero when the picture cannot be loaded or converted. A zero keyColoured therefore
// proves nothing alone; the size checks have to hold as well.
struct Picture {
    int width = 0, height = 0;
    size_t distinctColours = 0;
    // Pixels at or near a key colour (#ff00ff, #00ffff), also under light shading or a little
    // transparency: art whose keys were not replaced, or the magenta placeholder of missing art.
    size_t keyColoured = 0;
};

Picture Inspect(const fs::path& png) {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return pic;
    // Whatever format the file has, the pixels become four bytes in the order red, green, blue,
    // alpha on every platform, which the indexing by px[0] to px[2] relies on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return pic;
    pic.width = rgb->w;
    pic.height = rgb->h;
    std::unordered_set<uint32_t> colours;
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad its rows beyond 4 * width bytes.
        const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            const uint8_t* px = row + 4 * x;
            // Alpha is left out, so one colour at two opacities counts once.
            colours.insert(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
            // The margins catch shaded keys: (210, 40, 210) still counts as magenta, while (180,
            // 40, 180) does not.
            const bool magenta = px[0] >= 200 && px[1] <= 60 && px[2] >= 200;
            const bool cyan = px[0] <= 60 && px[1] >= 200 && px[2] >= 200;
            pic.keyColoured += magenta || cyan;
        }
    }
    pic.distinctColours = colours.size();
    SDL_FreeSurface(rgb);
    return pic;
}

// The program runs once for the whole suite; its result and folder are static, and the tests only
// read them.
class GalleryProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("korvalen-gallery-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        run_ = RunProgram("--gallery " + (dir_ / "sheets").string() + " --data-dir " + (dir_ / "data").string());
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static inline fs::path dir_;
    static inline ProgramRun run_;
};

TEST_F(GalleryProcess, WritesEverySheetAsARichPicture) {
    ASSERT_EQ(run_.exitCode, 0) << run_.output;
    struct Case {
        const char* file;
        bool mayShowKeyColours;  // the rarity badges of the dragons are magenta (Epic) and cyan (Rare)
    };
    const Case cases[] = {
        {"dragons.png", true},   {"dragons_2.png", true}, {"dragons_3.png", true}, {"eggs.png", false},
        {"powerups.png", false}, {"chests.png", false},   {"royals.png", false},   {"skills.png", false},
        {"icons.png", false},    {"worlds.png", false},   {"worlds_2.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = dir_ / "sheets" / c.file;
        ASSERT_TRUE(fs::exists(file));
        const Picture pic = Inspect(file);
        EXPECT_GE(pic.width, 1000);
        EXPECT_GE(pic.height, 300);
        // A blank page, or one of flat boxes and labels only, has a few dozen colours.
        EXPECT_GE(pic.distinctColours, 3000u);
        if (!c.mayShowKeyColours) {
            EXPECT_EQ(pic.keyColoured, 0u);
        }
    }
}

// The target lies beneath a plain file, so creating the folder must fail whatever the user's
// rights. The file's text is read back afterwards to show that it was not replaced.
TEST(GalleryProcessFailure, AFolderThatCannotBeMadeIsNamedAndNothingIsWritten) {
    const fs::path dir = fs::temp_directory_path() / ("korvalen-gallery-bad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "plain-file") << "not a folder";
    const fs::path target = dir / "plain-file" / "sheets";
    ProgramRun run = RunProgram("--gallery " + target.string() + " --data-dir " + (dir / "data").string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("Cannot use the folder " + target.string()), std::string::npos) << run.output;
    std::ifstream kept(dir / "plain-file");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "not a folder");
    fs::remove_all(dir);
}

}  // namespace
