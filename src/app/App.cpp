#include "app/App.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include <SDL.h>

#include "app/FrameStats.h"
#include "app/Gallery.h"
#include "app/WindowPlacement.h"
#include "dragon/KV_Autopilot.h"
#include "collection/KV_CollectionDriverCommands.h"
#include "dragon/KV_DragonDriverCommands.h"
#include "powerups/KV_PowerUpDriverCommands.h"
#include "flow/KV_FlowDriverCommands.h"
#include "content/KV_ContentValidator.h"
#include "content/KV_Database.h"
#include "meta/KV_MetaDriverCommands.h"
#include "persistence/KV_PersistenceDriverCommands.h"
#include "platform/core/DataFolder.h"
#include "platform/core/GameFiles.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/services/PlatformServices.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/UiDriverCommands.h"
#include "presentation/KV_PresentationDriverCommands.h"
#include "scenes/SceneRegistry.h"
#include "services/KV_AdvertisingDriverCommands.h"
#include "meta/KV_StoreDriverCommands.h"
#include "world/KV_WorldDriverCommands.h"

using Json = nlohmann::json;

int App::Run() {
    if (options_.validateContent) {
        std::filesystem::path dir =
            options_.validateContent->empty() ? KV_Database::DefaultContentDir() : *options_.validateContent;
        return RunContentValidation(dir, KV_Database::DefaultAssetsDir());
    }
    if (options_.headless) {
        // No sound device and no display in headless runs.
        setenv("ALSOFT_DRIVERS", "null", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // The sound library's own error lines would flood the terminal on a machine without sound; the
    // game's log says once when no device opens. A player who sets the level keeps it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (options_.drive) Logger::SetConsole(false);  // stdout carries the answers
    if (!DataFolder::Open(options_.dataDir)) {
        std::cerr << "korvalen: cannot use the data folder " << options_.dataDir << "\n";
        return 1;
    }
    Logger::OpenFile(DataFolder::Path("korvalen.log"));
    Log("game files: " + GameFiles::Root().string() + " (" + GameFiles::Origin() + ")");
    if (std::error_code ec; !std::filesystem::is_directory(GameFiles::Content(), ec)) {
        std::cerr << "korvalen: the game's files are not in " << GameFiles::Root().string() << " ("
                  << GameFiles::Origin() << "); set " << GameFiles::kRootVariable
                  << " to the folder that holds content/ and assets/\n";
        return 1;
    }
    Preferences::Get().Open(DataFolder::Path(Preferences::kFileName));
    // Broken content is a broken install: stop with the file, the record and the rule.
    auto content = KV_Database::Load(KV_Database::DefaultContentDir(), KV_Database::DefaultAssetsDir());
    if (!content.ok()) {
        std::cerr << "korvalen: the game content is broken (" << content.errors.size()
                  << " problems, listed above); run --validate-content for the full list\n";
        return 1;
    }
    auto texts = Localization::Get().LoadFolder(KV_Database::DefaultContentDir() / "localization");
    if (!texts.ok()) {
        std::cerr << "korvalen: " << texts.error << "\n";
        return 1;
    }
    Runtime runtime;
    if (!options_.gallery.empty()) return Gallery().Run(options_.gallery);
    Time::SetFixedStep(options_.fixedStep);
    if (options_.seed) Random::InitState(*options_.seed);
    KV_Autopilot::autoplay = options_.autoplay;

    ServicesOptions services;
    services.cloudFolder = options_.cloudDir;
    services.signedOut = options_.signedOut;
    services.ads = options_.ads;
    services.desktopNotifications = !options_.headless;
    services.openLinks = !options_.headless;
    PlatformServices::Get().Configure(services);

    Renderer& renderer = Renderer::Get();
    if (!renderer.Open(options_.headless)) {
        std::cerr << "korvalen: no display is available; run with --headless or under xvfb-run\n";
        return 1;
    }
    renderer.SetDrawOnDemand(options_.headless);
    if (!options_.headless) {
        WindowPlacement::Restore(renderer.window());
        gamepads_.Open();
    }
    LogDisplay();
    SceneRegistry::RegisterAll(runtime);
    if (!options_.scene.empty()) {
        if (!runtime.HasSceneBuilder(options_.scene)) {
            std::cerr << "korvalen: no scene is called " << options_.scene << "\n";
            return 2;
        }
        runtime.LoadSceneAdditive(options_.scene);
    } else {
        // The game manager loads the first screen on its first frame.
        SceneRegistry::BuildBase(runtime);
    }

    int code = options_.drive ? RunDriven() : RunWindowOrHeadless();
    WindowPlacement::Remember(renderer.window());
    if (!options_.screenshot.empty() && !renderer.SaveScreenshot(options_.screenshot)) code = code ? code : 1;
    return code;
}

namespace {

/// Whether `e` sends the program to the background (true) or brings it back (false), as a phone
/// game is paused when another app comes in front of it.
std::optional<bool> ApplicationPauseOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return false;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

}  // namespace

bool App::PumpEvents() {
    Renderer& renderer = Renderer::Get();
    if (renderer.headless()) return true;
    SDL_Event e;
    auto toCanvas = [&renderer](float x, float y) { return renderer.WindowToCanvas(x, y); };
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) renderer.ToggleFullscreen();
        if (auto paused = ApplicationPauseOf(e)) Runtime::Current().SetApplicationPaused(*paused);
        gamepads_.HandleEvent(e);
        Input::HandleEvent(e, toCanvas);
    }
    return true;
}

void App::LogDisplay() const {
    const Renderer& renderer = Renderer::Get();
    SDL_RendererInfo info{};
    const bool known = renderer.sdl() && SDL_GetRendererInfo(renderer.sdl(), &info) == 0 && info.name;
    std::string line = std::string("Display: renderer ") + (known ? info.name : "unknown");
    if (SDL_Window* window = renderer.window()) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetRendererOutputSize(renderer.sdl(), &pw, &ph);
        line += ", window " + std::to_string(w) + "x" + std::to_string(h) + ", drawing " + std::to_string(pw) + "x" +
                std::to_string(ph);
    } else {
        line += ", no window (headless)";
    }
    line += ", canvas " + std::to_string(Renderer::kCanvasWidth) + "x" + std::to_string(Renderer::kCanvasHeight);
    Log(line);
}

double App::Frame() {
    uint64_t now = SDL_GetPerformanceCounter();
    double real = lastTicks_ ? double(now - lastTicks_) / double(SDL_GetPerformanceFrequency()) : Time::kFixedStep;
    lastTicks_ = now;
    Runtime::Current().Frame(real);
    return real;
}

int App::RunWindowOrHeadless() {
    Renderer& renderer = Renderer::Get();
    FrameStats stats;
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        const uint64_t start = SDL_GetPerformanceCounter();
        if (!PumpEvents()) break;
        const double interval = Frame();
        if (options_.stats) {
            const double work = double(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
            if (auto line = stats.Add(interval, work, renderer.lastDrawSeconds())) {
                char scale[40];
                std::snprintf(scale, sizeof scale, ", draw scale %.2f", double(renderer.drawScale()));
                Log(*line + scale);
            }
        }
        renderer.LimitFrameRate();
    }
    return 0;
}

int App::RunDriven() {
    Driver driver;
    driver.RegisterEngineCommands();
    RegisterPersistenceDriverCommands(
        [&driver](std::string name, Driver::Handler handler) { driver.Register(name, std::move(handler)); });
    RegisterUiDriverCommands(driver);
    RegisterFlowDriverCommands(driver);
    RegisterWorldDriverCommands(driver);
    RegisterDragonDriverCommands(driver);
    RegisterPowerUpDriverCommands(driver);
    RegisterAdvertisingDriverCommands(driver);
    RegisterCollectionDriverCommands(driver);
    RegisterPresentationDriverCommands(driver);
    RegisterMetaDriverCommands(driver);
    RegisterStoreDriverCommands(driver);
    auto step = [this](int frames) {
        for (int i = 0; i < frames && !quit_; ++i) {
            if (!PumpEvents()) quit_ = true;
            Frame();
        }
    };
    driver.Register(
        "step",
        [step](const Json& c) {
            const int frames = c.contains("frames") ? int(DriverWhole(c, "frames", 0, 10'000'000)) : 1;
            step(frames);
            return Json{{"frame", Time::frameCount()}, {"time", Time::time()}};
        },
        "runs frames (default 1)");
    driver.Register(
        "tap",
        [step](const Json& c) {
            Vector2 p{float(DriverNumber(c, "x")), float(DriverNumber(c, "y"))};
            Input::QueuePointerDown(p);
            step(1);
            Input::QueuePointerUp(p);
            step(1);
            return Json{{"frame", Time::frameCount()}};
        },
        "finger down at x, y for one frame, then up (runs two frames)");
    driver.Register(
        "screenshot",
        [](const Json& c) {
            std::string file = DriverString(c, "file");
            if (!Renderer::Get().SaveScreenshot(file)) throw DriverError("cannot write " + file);
            return Json{{"file", file}};
        },
        "writes the last frame as PNG to \"file\"");

    std::string line;
    int framesLeft = options_.frames;
    while (!driver.quitRequested && !quit_ && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << driver.Execute(line) << std::endl;
        if (framesLeft >= 0 && Time::frameCount() >= framesLeft) break;
    }
    return 0;
}
