/*
 * Turns the command line into one AppOptions value and hands it to App, whose Run result becomes
 * the exit code of the process. Flags write straight into the options, while the seed and the
 * paths pass through locals and are copied over once parsing has succeeded.
 */
#include <CLI/CLI.hpp>

#include "app/App.h"

int main(int argc, char** argv) {
    CLI::App cli{"Korvalen — fly a dragon through an endless course of towers"};
    AppOptions o;
    // CLI11 keeps references to the variables given to it, so each is declared before its option
    // and has to live until the parse is done.
    uint64_t seed = 0;
    std::string dataDir, screenshot, gallery;
    cli.add_flag("--headless", o.headless, "no window and no sound device");
    cli.add_flag("--fixed-step", o.fixedStep, "every frame advances exactly 1/60 s");
    cli.add_flag("--drive", o.drive, "read one JSON command per line on stdin, answer on stdout");
    cli.add_flag("--autoplay", o.autoplay, "a built-in pilot flies the dragon");
    cli.add_option("--frames", o.frames, "stop after N frames");
    cli.add_flag("--stats", o.stats, "log the frame rate, frame time, draw time and memory every two seconds");
    // The handle is kept because the value alone cannot tell "--seed 0" from no seed at all.
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the random source");
    cli.add_option("--data-dir", dataDir, "folder for saves, preferences and logs");
    cli.add_option("--screenshot", screenshot, "write the last frame as PNG");
    std::string cloudDir;
    cli.add_option("--cloud-dir", cloudDir, "folder of the saved games (default: cloud/ in the data folder)");
    cli.add_flag("--signed-out", o.signedOut, "the game services sign-in fails");
    std::string ads = "ready";
    // Any other word is refused while parsing, before the app exists.
    cli.add_option("--ads", ads, "rewarded videos: ready (watched to the end), never-ready, fail or skip")
        ->check(CLI::IsMember({"ready", "never-ready", "fail", "skip"}));
    cli.add_option("--gallery", gallery, "write contact sheets of all art as PNG into DIR and exit");
    cli.add_option("--scene", o.scene, "start in this scene alone (S_Demo: the engine demonstration)");
    std::string validateDir;
    // With zero or one value allowed, the option can stand alone; it then counts as given although
    // the folder stays empty.
    auto* validateOpt =
        cli.add_option("--validate-content", validateDir, "check the content folder (default: the game's own) and exit")
            ->expected(0, 1);
    std::string record, replay;
    cli.add_option("--record", record, "record the seed, the settings, the starting save and every input into FILE");
    // The file to replay must already exist, whereas the one named by --record is free to be new.
    cli.add_option("--replay", replay,
                   "play a recording back from its own starting save and settings (in a scratch data folder "
                   "unless --data-dir names a new one) and check it comes out the same")
        ->check(CLI::ExistingFile);
    cli.add_flag("--partial", o.replayPartial,
                 "with --replay: play a recording cut short (a game stopped on a fault) as far as it goes");
    // On a bad argument, and on --help, this macro returns from main, so the lines below run only
    // after a successful parse.
    CLI11_PARSE(cli, argc, argv);
    o.record = record;
    o.replay = replay;
    // Assigned only when the option appeared, so an empty path (the option alone) remains distinct
    // from no validation.
    if (*validateOpt) o.validateContent = std::filesystem::path(validateDir);
    if (*seedOpt) o.seed = seed;
    o.dataDir = dataDir;
    o.screenshot = screenshot;
    o.cloudDir = cloudDir;
    o.gallery = gallery;
    // The names are turned into the enum here; Ready is the fallback for a word the name table
    // does not hold.
    o.ads = EnumFromString(ads, kDesktopVideoModeNames).value_or(DesktopVideoMode::Ready);
    return App(std::move(o)).Run();
}
