/*
 * Runs the whole program from parsed options to exit code: it opens the data folder, log,
 * preferences, content and window, then runs frames until something ends them. Window and headless
 * runs loop by themselves, while a driven run takes JSON commands from stdin, and both advance the
 * game through the same frame function. Recording and replaying hook into that function, so the
 * recorder, the player and the state hash see the same frames as the game. A quit flag shared by
 * the loops and the frame function ends a run from inside a frame. Start-up order matters: the
 * wall clock is frozen and the options settled before the parts that depend on them start.
 */
#include "app/App.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>

#include <SDL.h>

#include "BuildSettings.h"
#include "app/AllocatorSettings.h"
#include "app/DataFolderSnapshot.h"
#include "app/FrameStats.h"
#include "app/Gallery.h"
#include "app/MemoryDriverCommands.h"
#include "app/ProcessMemory.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayState.h"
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
#include "persistence/KV_SaveWriter.h"
#include "platform/core/DataFolder.h"
#include "platform/core/GameFiles.h"
#include "platform/core/JsonText.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprites.h"
#include "platform/services/PlatformServices.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"
#include "platform/ui/UiDriverCommands.h"
#include "presentation/KV_PresentationDriverCommands.h"
#include "scenes/SceneRegistry.h"
#include "services/KV_AdvertisingDriverCommands.h"
#include "meta/KV_StoreDriverCommands.h"
#include "world/KV_WorldDriverCommands.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

App::App(AppOptions options) : options_(std::move(options)) {}
// Defined here, where the recorder, player, state and driver are complete types, because
// destroying them through a unique_ptr needs their full definitions.
App::~App() = default;

// Settles the mode before any game part starts. Options that contradict each other give 2, and a
// replay that cannot be prepared ends the run with the code PrepareReplay chose.
int App::Run() {
    AllocatorSettings::Apply();
    if (!options_.record.empty() && !options_.replay.empty()) {
        std::cerr << "korvalen: --record and --replay do not go together\n";
        return 2;
    }
    if (!options_.replay.empty() && options_.drive) {
        std::cerr << "korvalen: --replay plays the recording by itself; it does not take --drive\n";
        return 2;
    }
    if (!options_.replay.empty())
        if (int code = PrepareReplay()) return code;
    const int code = RunGame();
    // Set only when a replay was given no data folder. The save writer is flushed and the log file
    // closed first, because both belong to the data folder about to be removed. The error code
    // overload keeps a failed removal from throwing, so the game's own exit code is still
    // returned.
    if (!scratchFolder_.empty()) {
        KV_SaveWriter::Get().Flush();
        Logger::CloseFile();
        std::error_code ec;
        fs::remove_all(scratchFolder_, ec);
    }
    return code;
}

// Turns a replay into an ordinary run: the recording's header overwrites the options, its starting
// files are laid into the data folder, and RunGame then goes on as usual with player_ set. Returns
// 0 when ready, otherwise the exit code for Run to return.
int App::PrepareReplay() {
    ResultOf<Replay> read = ReplayFile::Read(options_.replay, options_.replayPartial);
    if (!read.ok()) {
        std::cerr << "korvalen: cannot replay " << read.error << "\n";
        return kReplayUnreadable;
    }
    const ReplayHeader& header = read.value.header;
    // The header stores the mode as text, so a name outside the known list is refused here, before
    // any option has been changed.
    const std::optional<DesktopVideoMode> ads = EnumFromString(header.ads, kDesktopVideoModeNames);
    if (!ads) {
        std::cerr << "korvalen: cannot replay " << options_.replay.string() << ": the videos' mode \"" << header.ads
                  << "\" is unknown\n";
        return kReplayUnreadable;
    }
    // The recording's own settings, whatever the command line says: they are what it was played with.
    options_.seed = header.seed;
    options_.fixedStep = header.fixedStep;
    options_.autoplay = header.autoplay;
    options_.ads = *ads;
    options_.signedOut = header.signedOut;
    std::error_code ec;
    // Without a data folder the replay gets a temporary one, named by process id so that replays
    // running at the same time do not share it. Anything left there under the same name is cleared
    // first, because the replay must start from the recorded files alone. A folder the player
    // names is never cleared, only refused when it holds something.
    if (options_.dataDir.empty()) {
        scratchFolder_ = fs::temp_directory_path(ec) / ("korvalen-replay-" + std::to_string(::getpid()));
        fs::remove_all(scratchFolder_, ec);
        options_.dataDir = scratchFolder_;
    } else if (fs::exists(options_.dataDir, ec) && !fs::is_empty(options_.dataDir, ec)) {
        std::cerr << "korvalen: --replay lays the recorded starting files into the data folder, and "
                  << options_.dataDir.string()
                  << " is not empty; give a new or empty folder, or none for a scratch folder\n";
        return 2;
    }
    if (Result laid = DataFolderSnapshot::Lay(options_.dataDir, header.files); !laid.ok()) {
        std::cerr << "korvalen: cannot replay: " << laid.error << "\n";
        return 1;
    }
    // `header` refers into `read.value`, which is moved from here, so nothing after this line may
    // use it.
    player_ = std::make_unique<ReplayPlayer>(std::move(read.value));
    return 0;
}

int App::RunGame() {
    if (options_.validateContent) {
        std::filesystem::path dir =
            options_.validateContent->empty() ? KV_Database::DefaultContentDir() : *options_.validateContent;
        return RunContentValidation(dir, KV_Database::DefaultAssetsDir());
    }
    // The last argument of setenv is 0, so a value already in the environment wins over these
    // defaults. They are set before Runtime and the renderer exist, in time for the libraries to
    // read them when they open.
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
    // A recording starts from the folder as it is now, and the wall clock is held at the recorded
    // reading before anything reads it.
    ReplayHeader recordHeader;
    if (!options_.record.empty()) {
        ResultOf<DataFolderSnapshot::Files> files = DataFolderSnapshot::Take(DataFolder::Root(), options_.record);
        if (!files.ok()) {
            std::cerr << "korvalen: cannot record: " << files.error << "\n";
            return 1;
        }
        recordHeader.files = std::move(files.value);
        // Read once and kept in milliseconds. The same number is written to the header and used to
        // freeze the clock below, so the recording and its replay hold an identical time.
        recordHeader.clockMs = ReplayRecorder::ClockNowMs();
        recordHeader.gameVersion = BuildSettings::version;
        // A recording needs a definite seed. When none was given the default is written into the
        // header, and also back into the options, because the generator is seeded later only if
        // the option has a value.
        recordHeader.seed = options_.seed.value_or(Random::kDefaultSeed);
        recordHeader.fixedStep = options_.fixedStep;
        recordHeader.autoplay = options_.autoplay;
        recordHeader.ads = std::string(EnumToString(options_.ads, kDesktopVideoModeNames));
        recordHeader.signedOut = options_.signedOut;
        recordHeader.window = !options_.headless;
        options_.seed = recordHeader.seed;  // seeded the same way as its replay will be
        if (!options_.cloudDir.empty())
            std::cerr << "korvalen: note: the recording holds the data folder's files, not those of --cloud-dir "
                      << options_.cloudDir.string() << "\n";
    }
    // The two modes never meet here, since Run refuses them together. A replay takes the clock
    // from its recording, and a new recording uses the reading just stored in its header.
    if (player_ || !options_.record.empty()) {
        const int64_t clock = player_ ? player_->replay().header.clockMs : recordHeader.clockMs;
        WallClock::FreezeAt(WallClock::TimePoint(std::chrono::milliseconds(clock)));
    }
    Logger::OpenFile(DataFolder::Path("korvalen.log"));
    if (player_) {
        Log("Replaying " + options_.replay.string() + " (" + std::to_string(player_->replay().frames.size()) +
            " frames) in " + DataFolder::Root().string());
        if (player_->replay().header.gameVersion != BuildSettings::version)
            Log("The recording was made by version " + player_->replay().header.gameVersion + " and this is " +
                    BuildSettings::version + ": it may come out differently",
                LogLevel::Warning);
    }
    Log("game files: " + GameFiles::Root().string() + " (" + GameFiles::Origin() + ")");
    // The overload with an error code reports a missing or unreadable folder as false instead of
    // throwing, so the message below is reached.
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
    // The gallery takes over here with content and texts loaded, and returns before the seed, the
    // services and the renderer are set up by this function.
    if (!options_.gallery.empty()) return Gallery().Run(options_.gallery);
    Time::SetFixedStep(options_.fixedStep);
    if (options_.seed) Random::InitState(*options_.seed);
    KV_Autopilot::autoplay = options_.autoplay;
    if (!options_.record.empty()) {
        recorder_ = std::make_unique<ReplayRecorder>();
        if (Result started = recorder_->Start(options_.record, recordHeader); !started.ok()) {
            std::cerr << "korvalen: " << started.error << "\n";
            return 1;
        }
    }
    // A replay has its own driver, filled with the same commands as a driven run, so that command
    // lines noted while recording can be run again between frames. Frame and FinishRecordOrReplay
    // hand it to the player.
    if (player_) {
        replayDriver_ = std::make_unique<Driver>();
        RegisterCommands(*replayDriver_);
        player_->Start();
    }
    // Exists only while recording or replaying. FinishRecordOrReplay takes its absence to mean an
    // ordinary run and leaves the exit code alone.
    if (recorder_ || player_) state_ = std::make_unique<ReplayState>();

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
    // The handler only raises a flag, and Frame trims the heap after the runtime's frame is over.
    // Several scenes loaded in one frame therefore cost one trim. It is subscribed before the
    // first scene is loaded below, so that load counts too.
    runtime.sceneLoaded.Subscribe([this](Scene&) { trimHeap_ = true; });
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
    // The closing steps run in this order while the renderer is still open. A screenshot that
    // cannot be written turns a code of 0 into 1, but an earlier failure, such as a replay that
    // differed, keeps its own code.
    code = FinishRecordOrReplay(code);
    WindowPlacement::Remember(renderer.window());
    if (!options_.screenshot.empty() && !renderer.SaveScreenshot(options_.screenshot)) code = code ? code : 1;
    return code;
}

namespace {

/// Whether `e` sends the program to the background (true) or brings it back (false), as a phone
/// game is paused when another app comes in front of it.
std::optional<bool> ApplicationPauseOf(const SDL_Event& e) {
    // An empty result means the event says nothing about focus, and PumpEvents then leaves the
    // pause state as it was. One action may send several of these events, for example focus lost
    // and then minimized, and both map to the same answer.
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

// Returns false only when SDL asks to quit; the callers decide what that ends. Headless runs have
// no window events to read and return true at once.
bool App::PumpEvents() {
    Renderer& renderer = Renderer::Get();
    if (renderer.headless()) return true;
    SDL_Event e;
    auto toCanvas = [&renderer](float x, float y) { return renderer.WindowToCanvas(x, y); };
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        // Key repeats are ignored, or holding F11 would flip the window back and forth. This
        // stands before the replay check, so full screen can still be switched while a recording
        // plays.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) renderer.ToggleFullscreen();
        if (player_) continue;  // a replay takes its input and focus changes from the recording alone
        if (auto paused = ApplicationPauseOf(e)) {
            // The comparison must come before SetApplicationPaused, which would otherwise make
            // both sides equal. It keeps repeated events, such as focus lost followed by
            // minimized, from being recorded twice.
            if (recorder_ && *paused != Runtime::Current().applicationPaused()) recorder_->NoteBackground(*paused);
            Runtime::Current().SetApplicationPaused(*paused);
        }
        gamepads_.HandleEvent(e);
        Input::HandleEvent(e, toCanvas);
    }
    return true;
}

void App::LogDisplay() const {
    const Renderer& renderer = Renderer::Get();
    SDL_RendererInfo info{};
    // The checks run left to right: there must be a renderer, SDL returns 0 on success, and the
    // name may still be null. If one fails, the line says "unknown".
    const bool known = renderer.sdl() && SDL_GetRendererInfo(renderer.sdl(), &info) == 0 && info.name;
    std::string line = std::string("Display: renderer ") + (known ? info.name : "unknown");
    if (SDL_Window* window = renderer.window()) {
        // Two sizes are logged because they differ on high-density displays: a 1280x720 window at
        // double scale draws 2560x1440 pixels.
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

// Advances the game by one frame and returns the seconds it was given. The time is measured
// between calls, so it includes any wait after the previous frame: 200,000 ticks of a 10,000,000
// per second counter give 0.02. The first call has no earlier reading and uses the fixed step.
double App::Frame() {
    uint64_t now = SDL_GetPerformanceCounter();
    double real = lastTicks_ ? double(now - lastTicks_) / double(SDL_GetPerformanceFrequency()) : Time::kFixedStep;
    lastTicks_ = now;
    if (player_) {
        // The recorded interval replaces the measured one, so the machine's speed does not affect
        // what the game sees. An empty result means the recording has no frame left; quit_ is
        // raised and the game does not advance.
        std::optional<double> recorded = player_->BeforeFrame(*replayDriver_);
        if (!recorded) {
            quit_ = true;
            return 0.0;
        }
        real = *recorded;
    } else if (recorder_) {
        // The interval is noted before the frame runs, and AfterFrame below closes the frame once
        // the game has acted on it.
        recorder_->BeforeFrame(real);
    }
    Runtime::Current().Frame(real);
    if (trimHeap_) {
        trimHeap_ = false;
        AllocatorSettings::Trim();
    }
    if (recorder_) recorder_->AfterFrame();
    if (state_) state_->AfterFrame();
    return real;
}

// Ends a recording with its state hash, or compares a replay's hash with the recorded one. A
// replay is compared only if it ran all of its frames and the recording was properly ended. The
// code passed in survives if it is not 0, so an earlier failure is not hidden by a later one.
int App::FinishRecordOrReplay(int code) {
    if (!state_) return code;
    // Must come before the hash is taken: the player is handed the driver here, and whatever it
    // still runs belongs to the final state.
    if (player_) player_->Finish(*replayDriver_);
    const std::string hash = state_->Hash();
    const std::string summary = state_->Line();
    // The driven program's stdout carries its answers.
    std::ostream& out = options_.drive ? std::cerr : std::cout;
    const std::string frames = std::to_string(Time::frameCount());
    if (recorder_) {
        Result finished = recorder_->Finish(hash);
        Log("Recorded " + frames + " frames into " + options_.record.string() + ": " + summary);
        out << "korvalen: recorded " << frames << " frames into " << options_.record.string() << "; " << summary
            << std::endl;
        if (!finished.ok()) {
            std::cerr << "korvalen: " << finished.error << "\n";
            return code ? code : 1;
        }
        return code;
    }
    const Replay& replay = player_->replay();
    // Reached when the run was stopped early, for example with a limit of 100 frames on a
    // recording of 600. The two states belong to different moments, so their hashes are not
    // compared and the code stays as it was.
    if (size_t(Time::frameCount()) < replay.frames.size()) {
        out << "korvalen: the replay stopped at frame " << frames << " of " << replay.frames.size() << "; " << summary
            << " (not compared)" << std::endl;
        return code;
    }
    if (!replay.ended) {
        Log("Replayed " + frames + " frames of a recording cut short: " + summary);
        out << "korvalen: replayed " << frames << " frames of a recording cut short; " << summary
            << " (it has no hash to compare)" << std::endl;
        return code;
    }
    if (hash == replay.hash) {
        Log("Replayed " + frames + " frames, the same as recorded: " + summary);
        out << "korvalen: replayed " << frames << " frames, the same as recorded; " << summary << std::endl;
        return code;
    }
    std::string differs = "the replay came out differently: " + summary + ", where the recording ended with " +
                          (replay.hash.empty() ? std::string("no hash") : "state hash " + replay.hash);
    // The frame is added only when the player noted one. It helps tell a change in the game's
    // input from a difference that shows only in the final state.
    if (player_->divergedAt() > 0)
        differs += "; the game's own input first differed from the recording at frame " +
                   std::to_string(player_->divergedAt());
    Log(differs, LogLevel::Error);
    out << "korvalen: " << differs << std::endl;
    return code ? code : kReplayDiffered;
}

int App::RunWindowOrHeadless() {
    Renderer& renderer = Renderer::Get();
    FrameStats stats;
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    // A negative frame limit means no limit, and 0 runs no frame at all.
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        const uint64_t start = SDL_GetPerformanceCounter();
        if (!PumpEvents()) break;
        const double interval = Frame();
        // Frame raises quit_ itself when a replay runs out. That last call advanced nothing, so it
        // must not enter the statistics.
        if (quit_) break;
        if (options_.stats) {
            // Work covers events and the frame but not the wait in LimitFrameRate, while the
            // interval covers the time since the previous frame. A frame may thus show 4 ms of
            // work in an interval of 16.7 ms.
            const double work = double(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
            if (auto line = stats.Add(interval, work, renderer.lastDrawSeconds())) {
                char scale[80];
                std::snprintf(scale, sizeof scale, ", draw scale %.2f, art %.0f MB, ", double(renderer.drawScale()),
                              double(Sprites::cachedBytes()) / (1024.0 * 1024.0));
                Log(*line + scale + ProcessMemory::Now().Line());
            }
        }
        renderer.LimitFrameRate();
    }
    return 0;
}

namespace {
// Driver lines that only run frames (their input is recorded as the frames take it) or only
// answer or write outside the game; every other line is recorded to be run again.
bool RecordedDriverLine(const std::string& line) {
    // Lines that are not JSON objects with a text "cmd" are not recorded either. So
    // {"cmd":"step","frames":10} gives false and {"cmd":"down","x":5,"y":5} gives true. "tap" is
    // listed because its handler notes its own down and up lines; recording it as well would play
    // the tap twice.
    static const std::set<std::string, std::less<>> kNotRecorded = {"step", "tap", "screenshot", "quit", "help", "log"};
    const Json command = JsonText::TryParse(line);
    if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) return false;
    return !kNotRecorded.contains(command["cmd"].get<std::string>());
}
}  // namespace

// Reads one command per line and writes one answer per line. std::endl flushes each answer, so a
// program on the other end of a pipe can wait for it before sending the next command. End of input
// ends the run like a quit.
int App::RunDriven() {
    Driver driver;
    RegisterCommands(driver);
    std::string line;
    int framesLeft = options_.frames;
    while (!driver.quitRequested && !quit_ && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Noted before it is executed, so in the recording the line stands ahead of any frames its
        // command runs.
        if (recorder_ && RecordedDriverLine(line)) recorder_->NoteDriverLine(line);
        std::cout << driver.Execute(line) << std::endl;
        // The limit is compared with the total frames run, and only between commands. With a limit
        // of 10, a single step of 100 still runs all 100 before the loop ends.
        if (framesLeft >= 0 && Time::frameCount() >= framesLeft) break;
    }
    return 0;
}

// Fills both the driven run's driver and the replay's. A command missing here would fail when a
// recording that used it is played again.
void App::RegisterCommands(Driver& driver) {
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
    RegisterMemoryDriverCommands(driver);
    // Shared by "step" and "tap". Closing the window raises quit_, which stops the loop after the
    // current frame and then ends RunDriven.
    auto step = [this](int frames) {
        for (int i = 0; i < frames && !quit_; ++i) {
            if (!PumpEvents()) quit_ = true;
            Frame();
        }
    };
    driver.Register(
        "step",
        [step](const Json& c) {
            // A count of 0 is allowed and runs nothing, which makes the command a way to ask for
            // the present frame and time.
            const int frames = c.contains("frames") ? int(DriverWhole(c, "frames", 0, 10'000'000)) : 1;
            step(frames);
            return Json{{"frame", Time::frameCount()}, {"time", Time::time()}};
        },
        "runs frames (default 1)");
    driver.Register(
        "tap",
        [this, step](const Json& c) {
            // The position is narrowed to float before it is written into the recorded lines, so
            // the replay is given the same value the game received here. For x 120 and y 300 the
            // first line reads {"cmd":"down","x":120.0,"y":300.0}.
            Vector2 p{float(DriverNumber(c, "x")), float(DriverNumber(c, "y"))};
            // Recorded as the finger's two halves, which a replay runs again between the frames.
            const std::string at = "\"x\":" + Json(p.x).dump() + ",\"y\":" + Json(p.y).dump() + "}";
            // Each half is noted and queued before the frame that takes it. The frame between them
            // lets the game see the finger down before it is lifted.
            if (recorder_) recorder_->NoteDriverLine("{\"cmd\":\"down\"," + at);
            Input::QueuePointerDown(p);
            step(1);
            if (recorder_) recorder_->NoteDriverLine("{\"cmd\":\"up\"," + at);
            Input::QueuePointerUp(p);
            step(1);
            return Json{{"frame", Time::frameCount()}};
        },
        "finger down at x, y for one frame, then up (runs two frames)");
    driver.Register(
        "screenshot",
        [](const Json& c) {
            std::string file = DriverString(c, "file");
            // The error is thrown rather than returned, so an answer naming the file is given only
            // when the picture was written.
            if (!Renderer::Get().SaveScreenshot(file)) throw DriverError("cannot write " + file);
            return Json{{"file", file}};
        },
        "writes the last frame as PNG to \"file\"");
}
