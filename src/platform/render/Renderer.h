#pragma once
// Drawing of one frame onto the 1080 x 1920 portrait canvas, letterboxed into the window. With a
// window the SDL renderer is GPU-backed; headless it is SDL's software renderer drawing into a
// surface, which is also what screenshots read. Headless, the canvas is drawn at its size times
// the render scale (0.5 / 0.75 / 1.0); in a window, at the size it is shown at times the render
// scale, never above its own size, so a small window draws only the pixels it shows.
//
// Drawers register per layer: World drawers (sprites, trails, particles under the world camera) run
// first in ascending sort order, then Overlay drawers (screen-space canvases). Every drawer draws in
// canvas coordinates (origin top-left, y down); the renderer applies the render scale.

#include <filesystem>
#include <functional>
#include <vector>

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

enum class DrawLayer { World, Overlay };

class Renderer : public RuntimeModule {
public:
    /// The current Runtime's Renderer (made on first use).
    static Renderer& Get() { return Runtime::Current().Module<Renderer>(); }

    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCanvasHeight = 1920;
    static constexpr float kMinDrawScale = 0.1f;  ///< keeps a minimised window's canvas above zero size
    using Drawer = std::function<void(SDL_Renderer*)>;

    ~Renderer() override;

    /// Opens a resizable window (or, headless, a software canvas). Returns false with a logged
    /// reason when no display is available.
    bool Open(bool headless, const char* title = "Korvalen");
    bool IsOpen() const { return sdl_ != nullptr; }
    bool headless() const { return headless_; }
    /// Headless only: draw a frame only when it is looked at (a screenshot) instead of every frame,
    /// so long driven or soak runs are not held up by the software canvas. What is drawn does not
    /// depend on whether earlier frames were drawn.
    void SetDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
    SDL_Renderer* sdl() const { return sdl_; }
    SDL_Window* window() const { return window_; }

    /// 0.5, 0.75 or 1.0 (other values are clamped to 0.25..1).
    void SetRenderScale(float scale);
    float renderScale() const { return renderScale_; }
    /// Target pixels per canvas unit of the frames being drawn: the render scale headless; in a
    /// window, the letterboxed canvas's size times the render scale, capped at 1.
    float drawScale() const;
    /// Target frames per second for the limiter (window only), 30..240.
    void SetTargetFrameRate(int fps);
    int targetFrameRate() const { return targetFps_; }
    void ToggleFullscreen();

    int AddDrawer(DrawLayer layer, int sortOrder, Drawer drawer);
    void RemoveDrawer(int id);
    /// The canvas's colour before drawing when no main camera gives its background.
    Color clearColor{0.08f, 0.07f, 0.15f, 1.0f};

    /// Window pixels to canvas coordinates, through the letterbox.
    Vector2 WindowToCanvas(float x, float y) const;
    /// Canvas coordinates to window pixels (inverse of WindowToCanvas).
    Vector2 CanvasToWindow(Vector2 canvas) const;
    /// The canvas rectangle inside the window, in output pixels.
    SDL_Rect LetterboxRect() const;

    /// Where the canvas sits in an output of `outW` x `outH` pixels: as large as fits, centred,
    /// bars left and right (wide outputs) or above and below (tall ones).
    static SDL_Rect FitCanvas(int outW, int outH);
    /// An output pixel to a canvas point through the letterbox `box`, and back.
    static Vector2 OutputToCanvas(const SDL_Rect& box, Vector2 output);
    static Vector2 CanvasToOutput(const SDL_Rect& box, Vector2 canvas);

    /// Writes the last drawn frame as PNG. Returns false (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// Waits as needed so frames keep to the target frame rate (window only).
    void LimitFrameRate();
    /// Seconds the last frame's drawing took, from the first pass to the present.
    double lastDrawSeconds() const { return lastDrawSeconds_; }

    void RunPhase(FramePhase phase) override;

private:
    struct Entry {
        int id;
        DrawLayer layer;
        int sortOrder;
        Drawer drawer;
    };
    void DrawFrame();
    /// Clears and runs every drawer into `target` (null: the window through the letterbox `box`,
    /// or the headless surface).
    void DrawPasses(SDL_Texture* target, const SDL_Rect& box);
    /// Whether the canvas is drawn at the size it is shown (then straight into the window, with
    /// no copy through the canvas texture, which only screenshots use).
    bool DrawsStraightToWindow() const;
    /// Whether the letterbox `box` leaves bars of the window uncovered.
    bool HasBars(const SDL_Rect& box) const;
    bool EnsureCanvas();
    void DestroyRenderer();
    /// Window points per output pixel (high-density displays have fewer points than pixels).
    Vector2 WindowPointsPerPixel() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless canvas
    SDL_Texture* canvas_ = nullptr;   // windowed canvas target
    bool canvasWhole_ = false;        // shown at a whole multiple of its size, sampled nearest
    bool headless_ = false;
    bool drawOnDemand_ = false;
    bool drawn_ = false;  // the canvas shows the last frame
    bool videoInit_ = false;
    float renderScale_ = 0.75f;
    int targetFps_ = 60;
    uint64_t lastPresent_ = 0;
    double lastDrawSeconds_ = 0;
    static constexpr size_t kDrawersReserved = 256;
    std::vector<Entry> drawers_;
    int lastId_ = 0;
    bool sorted_ = true;
};
