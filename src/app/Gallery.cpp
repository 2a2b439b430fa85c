/*
 * Renders the loaded content as PNG pages, one after another, into a single off-screen surface
 * through a software renderer. Run checks the folder and the content, makes the surface and the
 * two helper components that the pages borrow, then calls the sheet methods. Each of those hands a
 * cell count, a layout and a cell-drawing callback to Pages, which sizes the page, draws the
 * heading and cells on a GallerySheet and saves it. A failed page turns the result to failure but
 * does not stop the pages after it.
 */
#include "app/Gallery.h"

#include <algorithm>

#include "app/GalleryStyle.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

using namespace GalleryStyle;

namespace {

// Every page fits this drawing target; one target for all pages keeps one renderer, so the
// sprite and label caches never see a renderer come and go.
constexpr int kMaxWidth = 2048, kMaxHeight = 2400;
// In pixels: the border at the sides and bottom, the space between cells, and the heading band,
// which takes the place of a top border.
constexpr int kMargin = 20, kGap = 10, kHeader = 70;
constexpr float kEggHeight = 186.0f;  // 3D eggs on the egg sheet, before their own egg scale

}  // namespace

Gallery::Gallery() = default;

Gallery::~Gallery() {
    // Destroying an SDL renderer also frees its textures, so the sprite cache has to drop its
    // entries for this renderer first. The surface goes last because the renderer draws into it.
    if (renderer_) {
        Sprites::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (target_) SDL_FreeSurface(target_);
}

// Call this once per Gallery: the surface and renderer made here are released only by the
// destructor, and the page count carries on from its old value.
int Gallery::Run(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The second test refuses a path that is already taken by something other than a folder.
    if (ec || !std::filesystem::is_directory(dir)) {
        Log(LogTag::Gallery,
            "Cannot use the folder " + dir.string() + " for the gallery" + (ec ? ": " + ec.message() : ""),
            LogLevel::Error);
        return 1;
    }
    if (!KV_Database::IsLoaded()) {
        Log(LogTag::Gallery, "The gallery needs the game content loaded first", LogLevel::Error);
        return 1;
    }
    dir_ = dir;
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kMaxWidth, kMaxHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failure of either step leaves `renderer_` null, so one test covers both. A surface left
    // without a renderer is still freed by the destructor.
    renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    if (!renderer_) {
        Log(LogTag::Gallery, std::string("Cannot make a drawing surface: ") + SDL_GetError(), LogLevel::Error);
        return 1;
    }
    // `label_` and `egg_` point at components of these two objects without owning them, so they
    // are cleared below before the objects are destroyed.
    GameObject& labelObject = GameObject::Create("Gallery Label");
    GameObject& eggObject = GameObject::Create("Gallery Egg");
    label_ = &labelObject.AddComponent<Text>();
    egg_ = &eggObject.AddComponent<MeshRenderer>();

    bool ok = true;
    // The call stands to the left of `&&` in the loop, so a sheet is drawn even after an earlier
    // one failed. The other way round, the first failure would skip all the rest.
    for (bool (Gallery::*sheet)() : {&Gallery::Dragons, &Gallery::Eggs, &Gallery::PowerUps, &Gallery::Chests,
                                     &Gallery::Royals, &Gallery::Skills, &Gallery::Icons, &Gallery::Worlds})
        ok = (this->*sheet)() && ok;

    label_ = nullptr;
    egg_ = nullptr;
    Object::Destroy(&labelObject);
    Object::Destroy(&eggObject);
    Log(LogTag::Gallery, "Wrote " + std::to_string(pagesWritten_) + " pages to " + dir.string(),
        ok ? LogLevel::Info : LogLevel::Error);
    return ok ? 0 : 1;
}

bool Gallery::Pages(const std::string& name, const std::string& title, int count, const Layout& layout,
                    const CellDrawer& draw) {
    const int perPage = layout.columns * layout.rowsPerPage;
    // Rounds up: 25 dragons at 24 a page give (25 + 23) / 24 = 2 pages. An empty list still gets
    // one page with just its heading.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    bool ok = true;
    for (int page = 0; page < pages; ++page) {
        const int first = page * perPage, shown = std::min(perPage, count - first);
        // A page is only as high as the rows it uses. The 25th dragon alone on page two needs (1 +
        // 3) / 4 = 1 row, so that page is 70 + 250 + 20 = 340 pixels high.
        const int rows = std::max(1, (shown + layout.columns - 1) / layout.columns);
        const int width = 2 * kMargin + layout.columns * layout.cellWidth + (layout.columns - 1) * kGap;
        const int height = kHeader + rows * layout.cellHeight + (rows - 1) * kGap + kMargin;
        const std::string file = name + (page ? "_" + std::to_string(page + 1) : "") + ".png";
        // The shared target cannot hold pixels beyond its own size, so such a page is logged and
        // left out. The loop goes on because a last page with fewer rows may still fit.
        if (width > kMaxWidth || height > kMaxHeight) {
            Log(LogTag::Gallery,
                file + " would be " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, more than a page holds",
                LogLevel::Error);
            ok = false;
            continue;
        }
        // Every page starts at the target's top-left corner, and this constructor paints over what
        // the page before left there.
        GallerySheet sheet(renderer_, *label_, *egg_, width, height, kPage);
        std::string heading = "<b>" + title + "</b>   " + std::to_string(first + 1) + "–" +
                              std::to_string(first + shown) + " of " + std::to_string(count);
        if (pages > 1) heading += "   ·   page " + std::to_string(page + 1) + " of " + std::to_string(pages);
        sheet.Label(heading, {kMargin, 12, width - 2 * kMargin, kHeader - 24}, Title(28));
        for (int i = 0; i < shown; ++i) {
            // Cells fill row by row. With four columns of 360 by 250, i = 5 is column 1, row 1, so
            // its corner is at x = 20 + 370 = 390 and y = 70 + 260 = 330.
            const SDL_Rect cell{kMargin + (i % layout.columns) * (layout.cellWidth + kGap),
                                kHeader + (i / layout.columns) * (layout.cellHeight + kGap), layout.cellWidth,
                                layout.cellHeight};
            sheet.Fill(cell, kCell);
            // The callback gets the index in the whole list, not the position on this page.
            draw(sheet, cell, first + i);
        }
        if (sheet.Save(dir_ / file)) {
            ++pagesWritten_;
            Log(LogTag::Gallery, "Wrote " + file + " (" + std::to_string(width) + " x " + std::to_string(height) + ")");
        } else {
            ok = false;
        }
    }
    return ok;
}

bool Gallery::Dragons() {
    const auto& dragons = KV_Database::Get().dragons;
    // The braces hold columns, rows per page, cell width and cell height. Positions in the
    // callback are offsets from the cell's corner and were fitted to that size, so changing one
    // means changing the other.
    return Pages("dragons", "Dragons", int(dragons.size()), {4, 6, 360, 250},
                 [&](GallerySheet& s, const SDL_Rect& c, int i) {
                     const KV_Dragon& d = dragons[size_t(i)];
                     // The key-colour rule: #ff00ff takes the primary colour, #00ffff the secondary.
                     const KeyColours keys = KeyColours::Of(d.primaryColor, d.secondaryColor);
                     s.Art(d.dragonUp.path, keys, {c.x + 5, c.y + 5, 170, 170});
                     s.Art(d.dragonDown.path, keys, {c.x + 185, c.y + 5, 170, 170});
                     s.Label(Named(d.id, d.name), {c.x + 10, c.y + 178, c.w - 20, 32}, Title());
                     const SDL_Rect badge{c.x + 10, c.y + 214, 124, 28};
                     s.Fill(badge, d.GetDragonRarityColor());
                     s.Label(std::string(ToString(d.rarity)), badge, {17, true, kInk, 1});
                     s.Label(std::string(ToString(d.type)), {c.x + 144, c.y + 214, 120, 28}, Caption(17, 0));
                     Swatch(s, {c.x + c.w - 72, c.y + 214, 28, 28}, d.primaryColor);
                     Swatch(s, {c.x + c.w - 38, c.y + 214, 28, 28}, d.secondaryColor);
                 });
}

bool Gallery::Eggs() {
    const auto& eggs = KV_Database::Get().eggs;
    // One more cell for the pictures every egg shares: the mystery icon and the cracked overlay.
    return Pages(
        "eggs", "Eggs", int(eggs.size()) + 1, {3, 5, 560, 300}, [&](GallerySheet& s, const SDL_Rect& c, int i) {
            const SDL_Rect icon{c.x + 10, c.y + 10, 176, 220};
            // The index just past the last egg is the extra cell. Its early return keeps the
            // lookup of `eggs[i]` below in range.
            if (i == int(eggs.size())) {
                s.Art("eggs/egg_mystery_icon.svg", {}, icon);
                // The overlay is laid out like the egg textures: it goes round the 3D egg, over its shell.
                MaterialProperties overlay;
                overlay.textures["_MainTex"] = SpriteRef{"eggs/egg_cracked_overlay.svg", {}};
                const Vector2 centre{float(c.x + 280), float(c.y + 118)};
                // The egg is drawn first and the overlay second, with the same centre, scale and
                // pose, so that the cracks land on the shell. `front()` needs a non-empty list, so
                // without eggs the overlay stands alone at scale 1.
                if (!eggs.empty()) s.Egg(eggs.front().material, eggs.front().eggScale, centre, kEggHeight, {});
                s.Egg(overlay, eggs.empty() ? Vector3(1.0f) : eggs.front().eggScale, centre, kEggHeight, {});
                const SDL_Rect flat{c.x + 376, c.y + 74, 168, 84};
                s.Fill(flat, Math::Rgba(226, 222, 210));
                s.Art("eggs/egg_cracked_overlay.svg", {}, flat);
                s.Label("mystery icon", {c.x + 10, c.y + 234, 176, 24}, Caption());
                s.Label("cracked, on the 3D egg", {c.x + 190, c.y + 234, 180, 24}, Caption());
                s.Label("cracked overlay", {c.x + 370, c.y + 234, 180, 24}, Caption());
                s.Label("<b>Shared egg art</b>", {c.x + 10, c.y + 262, c.w - 20, 30}, Title());
                return;
            }
            const KV_Egg& e = eggs[size_t(i)];
            s.Art(e.shopIcon, icon);
            // The 3D egg facing the viewer, then turned half round and tipped towards the viewer.
            s.Egg(e.material, e.eggScale, {float(c.x + 280), float(c.y + 118)}, kEggHeight, {0.0f, 0.0f, 0.0f});
            s.Egg(e.material, e.eggScale, {float(c.x + 460), float(c.y + 118)}, kEggHeight, {-25.0f, 160.0f, 0.0f});
            s.Label("shop icon", {c.x + 10, c.y + 234, 176, 24}, Caption());
            s.Label("3D egg", {c.x + 190, c.y + 234, 180, 24}, Caption());
            s.Label("turned and tipped", {c.x + 370, c.y + 234, 180, 24}, Caption());
            s.Label(Named(e.id, e.name) + "   <color=#b0b5c4>" + std::to_string(e.incubationTime) + " h</color>",
                    {c.x + 10, c.y + 262, c.w - 20, 30}, Title());
        });
}
