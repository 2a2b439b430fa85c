/*
 * Owns the window, the SDL renderer and the canvas, and runs the registered drawers to make a
 * frame. Open chooses between two setups: headless draws into a software surface, while a window
 * gets a canvas texture that is copied into its letterbox, or is drawn into directly when canvas
 * and letterbox have equal pixel sizes. EnsureCanvas has to succeed before a frame is drawn, since
 * it makes or resizes the target. Drawers work in kCanvasWidth x kCanvasHeight coordinates, which
 * DrawPasses scales to the real target.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"

Renderer::~Renderer() {
    // Teardown runs against the order of creation: SDL_DestroyRenderer would free the canvas
    // texture itself, and the software renderer draws into surface_, so the surface goes after it.
    if (canvas_) SDL_DestroyTexture(canvas_);
    DestroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::Open(bool headless, const char* title) {
    // Set before anything else, because EnsureCanvas and drawScale branch on it.
    headless_ = headless;
    if (headless) return EnsureCanvas();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(std::string("Cannot open a window: ") + SDL_GetError(), LogLevel::Error);
        return false;
    }
    videoInit_ = true;
    // Start at a portrait size that fits the screen: 90% of the usable height.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A usable height of 800 gives a window 720 high; on a very low screen the height stays at
    // 480.
    int h = std::max(480, int(usable.h * 0.9f));
    int w = h * kCanvasWidth / kCanvasHeight;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log(std::string("Cannot open a window: ") + SDL_GetError(), LogLevel::Error);
        return false;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Software is the fallback when no accelerated renderer can be made. Both are asked for target
    // textures because the canvas is one.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
        Log(std::string("Cannot create a renderer: ") + SDL_GetError(), LogLevel::Error);
        return false;
    }
    return EnsureCanvas();
}

// Keeps the canvas no finer than the window can show: at renderScale_ 1 a letterbox half as wide
// as kCanvasWidth gives 0.5, while a letterbox wider than the canvas stops at 1 and the copy
// enlarges it. Without a window renderScale_ alone decides.
float Renderer::drawScale() const {
    if (headless_ || !window_ || !sdl_) return renderScale_;
    const SDL_Rect box = LetterboxRect();
    return std::clamp(float(box.w) / float(kCanvasWidth) * renderScale_, kMinDrawScale, 1.0f);
}

bool Renderer::EnsureCanvas() {
    const float scale = drawScale();
    int w = std::max(1, int(kCanvasWidth * scale + 0.5f));
    int h = std::max(1, int(kCanvasHeight * scale + 0.5f));
    if (headless_) {
        if (surface_ && surface_->w == w && surface_->h == h) return true;
        // A software renderer is tied to one surface, so a new size replaces both, the renderer
        // before the surface it draws into.
        DestroyRenderer();
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!sdl_) {
            Log(std::string("Cannot create the software canvas: ") + SDL_GetError(), LogLevel::Error);
            return false;
        }
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        return true;
    }
    // A canvas shown at a whole multiple of its size (half scale in a window twice its size) is
    // copied pixel for pixel into blocks of the window: nearest sampling shows what a smooth one
    // would, at a little over half the cost of the copy, the largest one of such a frame.
    const SDL_Rect box = LetterboxRect();
    // A 540 wide canvas in a 1080 wide box is whole if the height doubles too; enlarging by 1.5
    // leaves a remainder and is not.
    const bool whole = box.w % w == 0 && box.h % h == 0 && box.w / w == box.h / h;
    int tw = 0, th = 0;
    if (canvas_) SDL_QueryTexture(canvas_, nullptr, nullptr, &tw, &th);
    // The filter is compared as well as the size: once drawScale has reached 1, resizing the
    // window can change the ratio while w and h stay the same.
    if (canvas_ && tw == w && th == h && whole == canvasWhole_) return true;
    if (canvas_) SDL_DestroyTexture(canvas_);
    // Set at creation: a texture's filter changed later does not wait for the draws queued before.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, whole ? "nearest" : "linear");
    canvas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // The hint is global, so it is put back for textures created later.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    canvasWhole_ = whole;
    if (!canvas_) {
        Log(std::string("Cannot create the canvas texture: ") + SDL_GetError(), LogLevel::Error);
        return false;
    }
    // The canvas is opaque: copied into the window without blending.
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return true;
}

void Renderer::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.25f, 1.0f);
    // Before Open there is no renderer; the stored value is then used by Open's own EnsureCanvas.
    if (sdl_) EnsureCanvas();
}

void Renderer::SetTargetFrameRate(int fps) { targetFps_ = std::clamp(fps, 30, 240); }

void Renderer::ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int Renderer::AddDrawer(DrawLayer layer, int sortOrder, Drawer drawer) {
    // Drawers come and go as objects switch on and off during play: grow the list once, early.
    if (drawers_.capacity() == 0) drawers_.reserve(kDrawersReserved);
    drawers_.push_back({++lastId_, layer, sortOrder, std::move(drawer)});
    // Only marks the order as stale; the next DrawPasses puts the new entry in its place.
    sorted_ = false;
    return lastId_;
}

void Renderer::RemoveDrawer(int id) {
    // Erasing keeps the remaining order, so sorted_ need not change. An unknown id removes
    // nothing.
    std::erase_if(drawers_, [id](const Entry& e) { return e.id == id; });
}

void Renderer::DestroyRenderer() {
    if (!sdl_) return;
    // Sprites is told while the renderer still exists. Clearing sdl_ afterwards makes a second
    // call return at once.
    Sprites::ForgetRenderer(sdl_);
    SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
}

SDL_Rect Renderer::FitCanvas(int outW, int outH) {
    // The smaller ratio lets the whole canvas fit, and the space left over is split evenly. An
    // output of the canvas's height but twice its width gives s = 1 and a bar of kCanvasWidth / 2
    // on each side.
    float s = std::min(float(outW) / kCanvasWidth, float(outH) / kCanvasHeight);
    int w = int(kCanvasWidth * s + 0.5f), h = int(kCanvasHeight * s + 0.5f);
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

// The box's top left corner becomes 0, 0. Nothing is clamped, so a point in the left bar gets a
// negative x.
Vector2 Renderer::OutputToCanvas(const SDL_Rect& box, Vector2 output) {
    return {(output.x - float(box.x)) * kCanvasWidth / float(box.w),
            (output.y - float(box.y)) * kCanvasHeight / float(box.h)};
}

Vector2 Renderer::CanvasToOutput(const SDL_Rect& box, Vector2 canvas) {
    return {float(box.x) + canvas.x * float(box.w) / kCanvasWidth,
            float(box.y) + canvas.y * float(box.h) / kCanvasHeight};
}

SDL_Rect Renderer::LetterboxRect() const {
    // Without a window the canvas size stands in for the output, so the box is the full canvas at
    // 0, 0.
    int ow = kCanvasWidth, oh = kCanvasHeight;
    if (window_) SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    return FitCanvas(ow, oh);
}

Vector2 Renderer::WindowPointsPerPixel() const {
    if (!window_) return {1, 1};
    int ww, wh, ow, oh;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    // On a high density screen 800 points over 1600 pixels give 0.5. An empty size gives 1
    // instead, which also keeps WindowToCanvas from dividing by zero.
    if (ww <= 0 || wh <= 0 || ow <= 0 || oh <= 0) return {1, 1};
    return {float(ww) / float(ow), float(wh) / float(oh)};
}

Vector2 Renderer::WindowToCanvas(float x, float y) const {
    Vector2 pointsPerPixel = WindowPointsPerPixel();
    // The letterbox is measured in pixels, so points are converted first: at 0.5 points per pixel,
    // x = 100 is pixel 200.
    return OutputToCanvas(LetterboxRect(), {x / pointsPerPixel.x, y / pointsPerPixel.y});
}

Vector2 Renderer::CanvasToWindow(Vector2 canvas) const {
    return CanvasToOutput(LetterboxRect(), canvas) * WindowPointsPerPixel();
}

void Renderer::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Draw || !sdl_) return;
    drawn_ = false;
    // A headless renderer with drawOnDemand_ skips the frame here; SaveScreenshot draws it if it
    // finds drawn_ still false.
    if (!(headless_ && drawOnDemand_)) DrawFrame();
}

void Renderer::DrawFrame() {
    const uint64_t start = SDL_GetPerformanceCounter();
    drawn_ = true;
    if (!headless_) {
        // A window's canvas follows its size, so a resize is picked up here.
        if (!EnsureCanvas()) return;
        const SDL_Rect box = LetterboxRect();
        if (DrawsStraightToWindow()) {
            DrawPasses(nullptr, box);
        } else {
            if (SDL_SetRenderTarget(sdl_, canvas_) != 0) return;
            DrawPasses(canvas_, box);
            SDL_SetRenderTarget(sdl_, nullptr);
            // The clear acts on the current target, hence after the switch back to the window.
            // Without bars the copy covers every pixel and no clear is needed.
            if (HasBars(box)) {
                SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
                SDL_RenderClear(sdl_);
            }
            SDL_RenderCopy(sdl_, canvas_, nullptr, &box);
        }
        SDL_RenderPresent(sdl_);
    } else {
        DrawPasses(nullptr, {0, 0, surface_->w, surface_->h});
    }
    // In a window this includes the time spent in SDL_RenderPresent. The early returns above leave
    // the previous measurement standing.
    lastDrawSeconds_ = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

bool Renderer::HasBars(const SDL_Rect& box) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    return box.x > 0 || box.y > 0 || box.w < ow || box.h < oh;
}

bool Renderer::DrawsStraightToWindow() const {
    if (headless_ || !canvas_) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h);
    const SDL_Rect box = LetterboxRect();
    // With equal pixel sizes the copy would be one to one, so the passes can skip the canvas.
    return w == box.w && h == box.h;
}

void Renderer::DrawPasses(SDL_Texture* target, const SDL_Rect& box) {
    if (!sorted_) {
        // Stable, in place: the list is nearly sorted (new drawers are appended), and a stable_sort
        // would take a buffer from the heap whenever an emitter or a picture is switched on.
        auto before = [](const Entry& a, const Entry& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.sortOrder < b.sortOrder;
        };
        // An insertion sort: the entries before `it` are already in order, and upper_bound lands
        // behind equal ones, so drawers with the same layer and sortOrder keep the order they were
        // added in. With sort orders 1, 3, 2 in one layer, the 2 is rotated in front of the 3.
        for (auto it = drawers_.begin(); it != drawers_.end(); ++it) {
            auto at = std::upper_bound(drawers_.begin(), it, *it, before);
            if (at != it) std::rotate(at, it, it + 1);
        }
        sorted_ = true;
    }
    // The main camera's background, when it has one, is the clear colour: one clear, no fill.
    Color background = clearColor;
    if (const Camera* cam = Camera::main(); cam && cam->clearBackground) background = cam->backgroundColor;
    const Uint8 r = Uint8(background.r * 255), g = Uint8(background.g * 255), b = Uint8(background.b * 255);
    const bool intoWindow = !headless_ && !target;
    // The box is in pixels, and SDL applies the render scale to viewports and filled rectangles,
    // so the scale is 1 until both are done.
    SDL_RenderSetScale(sdl_, 1.0f, 1.0f);
    if (intoWindow) {
        // Straight into the window: the canvas is its letterbox, the bars beside it stay black.
        const bool bars = HasBars(box);
        // SDL_RenderClear ignores the viewport and fills the whole window. With bars it therefore
        // paints black, and the background follows as a rectangle inside the viewport.
        SDL_SetRenderDrawColor(sdl_, bars ? 0 : r, bars ? 0 : g, bars ? 0 : b, 255);
        SDL_RenderClear(sdl_);
        SDL_RenderSetViewport(sdl_, &box);
        if (bars) {
            SDL_SetRenderDrawColor(sdl_, r, g, b, 255);
            SDL_RenderFillRect(sdl_, nullptr);
        }
    } else {
        SDL_SetRenderDrawColor(sdl_, r, g, b, 255);
        SDL_RenderClear(sdl_);
    }
    int targetWidth = 0;
    if (target)
        SDL_QueryTexture(target, nullptr, nullptr, &targetWidth, nullptr);
    else
        targetWidth = headless_ ? surface_->w : box.w;
    // A target half as wide as kCanvasWidth gives 0.5, which puts a drawer's x = 100 at pixel 50.
    const float scale = float(targetWidth) / float(kCanvasWidth);
    SDL_RenderSetScale(sdl_, scale, scale);
    // Index loop: a drawer may register or remove drawers.
    for (size_t i = 0; i < drawers_.size(); ++i) {
        // Called through a copy, because registering a drawer can reallocate the list and removing
        // one can destroy the running function. A drawer added during the loop still runs in this
        // frame, and is sorted in on the next.
        auto drawer = drawers_[i].drawer;
        drawer(sdl_);
    }
    SDL_RenderSetScale(sdl_, 1.0f, 1.0f);
    if (intoWindow) SDL_RenderSetViewport(sdl_, nullptr);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!sdl_) {
        Log("Cannot take a screenshot: nothing is drawn", LogLevel::Error);
        return false;
    }
    if (!drawn_) DrawFrame();
    SDL_Surface* shot = surface_;
    SDL_Surface* owned = nullptr;
    if (!headless_) {
        int w, h;
        SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h);
        owned = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The canvas is read instead of the window, whose contents are not dependable after a
        // present.
        SDL_SetRenderTarget(sdl_, canvas_);
        // A frame drawn straight into the window is drawn again into the canvas to be read.
        if (DrawsStraightToWindow()) DrawPasses(canvas_, LetterboxRect());
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels, owned->pitch);
        SDL_SetRenderTarget(sdl_, nullptr);
        shot = owned;
    }
    bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok) Log("Cannot write the screenshot " + file.string() + ": " + IMG_GetError(), LogLevel::Error);
    // Only the windowed copy is freed; the headless shot is surface_ itself, which stays in use.
    if (owned) SDL_FreeSurface(owned);
    return ok;
}

void Renderer::LimitFrameRate() {
    if (headless_ || targetFps_ <= 0) return;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t frameTicks = freq / uint64_t(targetFps_);
    uint64_t now = SDL_GetPerformanceCounter();
    if (lastPresent_ && now - lastPresent_ < frameTicks) {
        // At 60 frames a second with 5 ms already gone, 11.67 ms remain and are cut to 11. The
        // first call has no earlier time and does not wait.
        uint64_t waitMs = (frameTicks - (now - lastPresent_)) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(Uint32(waitMs));
    }
    // Taken after the delay, so the next interval counts from the end of this wait.
    lastPresent_ = SDL_GetPerformanceCounter();
}
