/*
 * Checks the sprite cache from SVG text to texture: which requests share a texture, when an entry
 * is dropped, and what is handed out when the art cannot be read. The fixture draws into a 64 x 64
 * surface through a software renderer, so no window is needed and pixels can be read back
 * directly. The cache is static and shared by all these tests, so the fixture empties it before
 * and after each one. Tests on the age of entries move time on with Time::BeginFrame. The tests of
 * text, sizes and buckets need no renderer.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/render/Sprites.h"
#include "platform/time/Time.h"

namespace {

// Art twice as wide as high, filled with the first key colour, so both the fitting to a size and
// the recolouring can be seen on it.
const char* const kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <rect width="100" height="50" fill="#ff00ff"/></svg>)";

// Gives each test an empty cache, one registered picture and an empty log, so counts of textures
// and log lines start from zero.
class SpritesTest : public ::testing::Test {
protected:
    SpritesTest() {
        Sprites::Clear();
        Sprites::RegisterText("test/square.svg", kSquare);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        Logger::TakeRecent();
    }
    // The order matters: destroying an SDL renderer also frees its textures, so the cache has to
    // let go of them first. The surface goes after the renderer that draws into it.
    ~SpritesTest() override {
        Sprites::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        Sprites::Clear();
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SpritesTest, SameArtSizeAndKeysReuseOneTexture) {
    // Starting from a bucket's own size makes b - 3 a smaller request that still rounds up to b,
    // so it must find the same texture.
    const int b = Sprites::SizeBucket(200);
    SDL_Texture* first = Sprites::Get(renderer, "test/square.svg", b, b / 2);
    ASSERT_NE(first, nullptr);
    const int rasters = Sprites::rasterCount();
    EXPECT_EQ(Sprites::Get(renderer, "test/square.svg", b, b / 2), first);
    EXPECT_EQ(Sprites::Get(renderer, "test/square.svg", b - 3, (b - 3) / 2), first) << "same size bucket";
    EXPECT_EQ(Sprites::rasterCount(), rasters) << "no new rasterising for a cached size";

    EXPECT_NE(Sprites::Get(renderer, "test/square.svg", 400, 200), first) << "a bigger bucket";
    const KeyColours red = KeyColours::Of(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    SDL_Texture* recoloured = Sprites::Get(renderer, "test/square.svg", b, b / 2, red);
    EXPECT_NE(recoloured, first) << "other key colours";
    EXPECT_EQ(Sprites::Get(renderer, "test/square.svg", b, b / 2, red), recoloured);
    // The three are the first size, the larger size and the red version; the repeated requests
    // added none.
    EXPECT_EQ(Sprites::cachedCount(), 3u);

    const uint32_t generation = Sprites::generation();
    Sprites::ForgetRenderer(renderer);
    EXPECT_EQ(Sprites::cachedCount(), 0u);
    EXPECT_NE(Sprites::generation(), generation) << "holders learn that their texture is gone";
}

// Two textures start out together, and only one is marked as used in the frames that follow.
// Marking must be enough to keep it, without another Get, because a holder may fetch once and then
// draw from its own pointer.
TEST_F(SpritesTest, ArtNotDrawnForAWhileIsLetGoAndArtKeptByItsHolderStays) {
    SDL_Texture* kept = Sprites::Get(renderer, "test/square.svg", 64, 32);
    Sprites::Get(renderer, "test/square.svg", 200, 100);  // a screen left behind
    ASSERT_EQ(Sprites::cachedCount(), 2u);
    const uint32_t generation = Sprites::generation();
    // Frames in which the kept texture is drawn by a holder that fetched it once.
    for (int frame = 0; frame <= Sprites::kKeepFrames + 1; ++frame) {
        Time::BeginFrame(1.0 / 60.0);
        Sprites::MarkUsed(kept);
    }
    Time::BeginFrame(1.0 / 60.0);
    EXPECT_EQ(Sprites::Get(renderer, "test/square.svg", 64, 32), kept) << "drawn every frame: still there";
    EXPECT_EQ(Sprites::cachedCount(), 1u) << "the other one was let go";
    EXPECT_NE(Sprites::generation(), generation) << "holders fetch again";
    // Counting rasterisings proves that the entry was really dropped; a pointer comparison would
    // not, as a new texture may get the old address.
    const int rasters = Sprites::rasterCount();
    Sprites::Get(renderer, "test/square.svg", 200, 100);
    EXPECT_EQ(Sprites::rasterCount(), rasters + 1) << "asked for again, it is rasterised again";
}

TEST_F(SpritesTest, ArtLeftBehindGoesSoonAfterItsTime) {
    Sprites::Get(renderer, "test/square.svg", 200, 100);  // a screen left behind
    // Stays -1 if the texture is never dropped, which then fails the lower limit below.
    int goneAt = -1;
    // The screen shown now draws its own art every frame.
    for (int frame = 1; frame <= 2 * Sprites::kKeepFrames && goneAt < 0; ++frame) {
        Time::BeginFrame(1.0 / 60.0);
        Sprites::Get(renderer, "test/square.svg", 64, 32);
        // The small texture exists from the first frame on, so the count is 2 until the old one
        // goes, and 1 can only mean that it has gone.
        if (Sprites::cachedCount() == 1) goneAt = frame;
    }
    EXPECT_GT(goneAt, Sprites::kKeepFrames);
    // The extra kSweepFrames allow for a texture that passes its age just after one sweep and has
    // to wait for the next.
    EXPECT_LE(goneAt, Sprites::kKeepFrames + Sprites::kSweepFrames + 1);
}

TEST_F(SpritesTest, TheCacheTellsWhatItsTexturesHold) {
    Sprites::Get(renderer, "test/square.svg", 64, 32);
    Sprites::Get(renderer, "test/square.svg", 200, 100);
    // Four bytes a pixel: (2048 + 20000) * 4 = 88192.
    EXPECT_EQ(Sprites::cachedBytes(), size_t(64 * 32 + 200 * 100) * 4);
    const std::vector<Sprites::Cached> listed = Sprites::CachedTextures();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].w, 200) << "the largest first";
    EXPECT_EQ(listed[0].bytes, size_t(200 * 100 * 4));
    // rfind with start 0 can match only at the very beginning, so this asks whether the key starts
    // with the path and a bar.
    EXPECT_EQ(listed[0].key.rfind("test/square.svg|", 0), 0u) << listed[0].key;
    Sprites::ForgetRenderer(renderer);
    EXPECT_EQ(Sprites::cachedBytes(), 0u);
}

TEST_F(SpritesTest, TextureIsMadeAtTheFirstSizeAskedForWithTheArtsAspect) {
    struct Case {
        int w, h;    // asked for
        int tw, th;  // texture
    };
    // The art is 100 x 50; a request of another shape gets the largest fit.
    const Case cases[] = {{90, 45, 90, 45}, {300, 300, 300, 150}, {40, 10, 20, 10}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        SDL_QueryTexture(Sprites::Get(renderer, "test/square.svg", c.w, c.h), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.th) << c.w << "x" << c.h;
    }
}

// Art that is not there and art that cannot be parsed must end the same way: one shared texture
// whatever the size, never null, and a log line for the first request only.
TEST_F(SpritesTest, MissingOrBrokenArtGivesThePlaceholderAndOneLogLine) {
    Sprites::RegisterText("test/broken.svg", "this is not a picture");
    for (const char* path : {"no/such/sprite.svg", "test/broken.svg"}) {
        SDL_Texture* a = Sprites::Get(renderer, path, 64, 64);
        SDL_Texture* b = Sprites::Get(renderer, path, 128, 128);
        ASSERT_NE(a, nullptr) << path;
        EXPECT_EQ(a, b) << path;
        // Taking the lines also empties the list, so the second path is counted from zero.
        auto lines = Logger::TakeRecent();
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(path), std::string::npos);
    }
    SDL_Texture* placeholder = Sprites::Get(renderer, "no/such/sprite.svg", 8, 8);
    SDL_SetRenderTarget(renderer, nullptr);
    // Without rectangles the placeholder is stretched over the whole target, so the middle pixel
    // read below belongs to it.
    SDL_RenderCopy(renderer, placeholder, nullptr, nullptr);
    // SDL may hold draw calls back in a batch; the flush makes sure they have reached the surface
    // before its memory is read.
    SDL_RenderFlush(renderer);
    Uint32 pixel = static_cast<Uint32*>(surface->pixels)[32 * 64 + 32];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_EQ(int(r), 255);
    EXPECT_EQ(int(g), 0);
    EXPECT_EQ(int(b), 255);
}

TEST(SpriteKeys, KeyColoursAreReplacedInTheText) {
    // Magenta stands for the first colour and cyan for the second. The 0.5 becomes 127.5 of 255
    // and is rounded up to 128, hence the 80 in the expected text.
    const KeyColours keys = KeyColours::Of(Color(1, 0, 0, 1), Color(0, 0.5f, 1, 1));
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"(fill="#ff00ff")", R"(fill="#ff0000")"},
        {R"(fill="#FF00FF")", R"(fill="#ff0000")"},
        {"stop-color:#00FFFF;", "stop-color:#0080ff;"},
        {R"(fill="#ff00ffcc")", R"(fill="#ff0000cc")"},  // alpha digits stay
        {R"(fill="#ff00ff0")", R"(fill="#ff00ff0")"},    // not a colour
        {R"(fill="#ff00fe")", R"(fill="#ff00fe")"},      // not a key
        {"#ff00ff #00ffff", "#ff0000 #0080ff"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sprites::ReplaceKeyColours(c.in, keys), c.out) << c.in;
    // Colours that were never set must leave the art's own magenta alone rather than turn it into
    // some default.
    EXPECT_EQ(Sprites::ReplaceKeyColours(R"(fill="#ff00ff")", KeyColours{}), R"(fill="#ff00ff")") << "keys not set";
}

// Here the list decides what is replaced: any colour may be named, upper or lower case in either
// place, and cyan stays because it is not listed.
TEST(SpriteKeys, ContentReplacementsMayNameAnyKey) {
    const std::vector<ColorReplacement> r = {{"#123ABC", Color(1, 1, 1, 1)}, {"#ff00ff", Color(0, 0, 0, 1)}};
    EXPECT_EQ(Sprites::ReplaceColours(R"(a="#123abc" b="#FF00FF" c="#00ffff")", r),
              R"(a="#ffffff" b="#000000" c="#00ffff")");
}

// The two ways of asking must lead to the same cache key, or the same picture would be rasterised
// and stored twice.
TEST_F(SpritesTest, ContentReferenceAndKeyColoursShareOneTexture) {
    const KeyColours keys = KeyColours::Of(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    SDL_Texture* byKeys = Sprites::Get(renderer, "test/square.svg", 100, 50, keys);
    SDL_Texture* byRef = Sprites::Get(renderer, SpriteRef{"test/square.svg", Sprites::Replacements(keys)}, 100, 50);
    EXPECT_EQ(byKeys, byRef);
}

TEST(SpriteKeys, SizeBucketsRoundUpByLessThanTenPercent) {
    int previous = 0;
    for (int p = 1; p <= 5000; ++p) {
        const int b = Sprites::SizeBucket(p);
        // Buckets stop growing at 4096, so a request for 5000 only has to get at least that, not
        // its full size.
        EXPECT_GE(b, std::min(p, 4096));
        EXPECT_GE(b, previous) << p;
        // Below 8 a single pixel is already more than a tenth of the size, so the limit cannot
        // hold there; above 4096 the cap takes over.
        if (p >= 8 && p <= 4096) {
            EXPECT_LE(b, int(p * 1.1) + 1) << p;
        }
        // Rounding twice must change nothing, or a size that is already rounded would land in
        // another entry.
        EXPECT_EQ(Sprites::SizeBucket(b), b) << "a bucket is its own bucket";
        previous = b;
    }
}

TEST(SpriteKeys, ArtSizeComesFromWidthAndHeightElseTheViewBox) {
    struct Case {
        const char* text;
        Vector2 size;
    };
    // The traps: stroke-width must not be read as width, a viewBox may use commas, percentages
    // give no size and fall back to the viewBox, and px is accepted. With nothing to go by the
    // size is 0 x 0.
    const Case cases[] = {
        {R"(<svg width="256" height="128" viewBox="0 0 10 10"></svg>)", {256, 128}},
        {R"(<svg stroke-width="3" viewBox="0 0 512, 256"></svg>)", {512, 256}},
        {R"(<svg width="100%" height="100%" viewBox="0 0 64 32"></svg>)", {64, 32}},
        {R"(<svg width="40px" height="30px"></svg>)", {40, 30}},
        {R"(<svg></svg>)", {0, 0}},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string name = "test/size" + std::to_string(i++) + ".svg";
        Sprites::RegisterText(name, c.text);
        EXPECT_EQ(Sprites::ArtSize(name), c.size) << c.text;
    }
    EXPECT_EQ(Sprites::ArtSize("no/such/art.svg"), Vector2(0, 0));
    Sprites::Clear();
}

// Art is outside input too (a player may swap a file): groups nested far beyond any drawing are
// read without recursion, so the picture is drawn, not the stack overflowed.
TEST_F(SpritesTest, ArtNestedHundredsOfThousandsOfGroupsDeepIsDrawn) {
    std::string deep = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)";
    // Full opacity leaves the colour as it is, so the groups add nothing but depth.
    for (int i = 0; i < 200'000; ++i) deep += R"(<g opacity="1">)";
    deep += R"(<rect width="100" height="50" fill="#ff00ff"/>)";
    for (int i = 0; i < 200'000; ++i) deep += "</g>";
    deep += "</svg>";
    Sprites::RegisterText("test/deep.svg", deep);
    EXPECT_EQ(Sprites::ArtSize("test/deep.svg"), Vector2(100, 50));
    SDL_Texture* texture = Sprites::Get(renderer, "test/deep.svg", 100, 50);
    ASSERT_NE(texture, nullptr);
    // A path that does not exist yields the placeholder, so a different pointer shows that the
    // deep art got a texture of its own.
    EXPECT_NE(texture, Sprites::Get(renderer, "test/missing.svg", 100, 50)) << "drawn, not the placeholder";
}

}  // namespace
