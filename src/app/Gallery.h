#pragma once
// The art gallery: contact sheets (PNG) of every picture the loaded content uses, so a person can
// review all art at a glance. Dragons wear their own colours, eggs show their shop icon beside the
// 3D egg, worlds show their towers, ledge, royals, portrait and every theme's sky. Sheets that do
// not fit one page go on over name_2.png, name_3.png ...
//
// Runs inside a Runtime with the content loaded; draws with a software renderer of its own, so it
// needs no window.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/GallerySheet.h"

class KV_Theme;
class MeshRenderer;
class Text;

class Gallery {
public:
    Gallery();
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    /// Writes every sheet into `dir` (created when missing). Returns the exit code: 0 when every
    /// page was written, 1 (with the reason logged) otherwise.
    int Run(const std::filesystem::path& dir);

private:
    /// How a sheet's cells are laid out.
    struct Layout {
        int columns = 4;
        int rowsPerPage = 6;
        int cellWidth = 360;
        int cellHeight = 250;
    };
    using CellDrawer = std::function<void(GallerySheet& sheet, const SDL_Rect& cell, int index)>;

    /// Draws `count` cells page by page under the heading `title` and saves `name`.png, then
    /// `name`_2.png ... ; false when a page could not be written.
    bool Pages(const std::string& name, const std::string& title, int count, const Layout& layout,
               const CellDrawer& draw);

    bool Dragons();
    bool Eggs();
    bool PowerUps();
    bool Chests();
    bool Royals();
    bool Skills();
    bool Icons();
    bool Worlds();
    /// A theme's sky in `rect`: the sky material's gradient behind the theme's scenery layers.
    static void Sky(GallerySheet& sheet, const KV_Theme& theme, const SDL_Rect& rect);

    std::filesystem::path dir_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Text* label_ = nullptr;
    MeshRenderer* egg_ = nullptr;
    int pagesWritten_ = 0;
};
