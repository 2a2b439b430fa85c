/*
 * Checks the settings screen in the running game: storing and applying preferences, correcting odd
 * stored values, deleting the save and composing the support mail. Most tests reach the screen
 * with ToSettings, press controls by path and then compare stored values, effects in the game or
 * files on disk. Saves go through a write queue, so save files are read through Bytes, which
 * empties the queue first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "persistence/KV_PersistenceManager.h"
#include "persistence/KV_SaveWriter.h"
#include "platform/audio/AudioSource.h"
#include "platform/localization/Localization.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_QualityButton.h"
#include "presentation/KV_SettingsButton.h"
#include "presentation/KV_SettingsManager.h"
#include "presentation/KV_VFXManager.h"
#include "support/FingerPress.h"
#include "support/FlowWorld.h"

namespace {

// A failed ASSERT in here returns from this helper only; the calling test is marked as failed but
// goes on.
void ToSettings(FlowWorld& w) {
    w.StartToHome();
    w.Game().Settings(false);
    w.Seconds(2.0);
    ASSERT_EQ(w.ContentScene(), "S_Settings");
}

std::string Title(FlowWorld& w) { return w.rt.FindByPath("Canvas/Title")->GetComponent<Text>()->text; }

// The file as written, once the saves still queued are on disk.
std::string Bytes(const std::filesystem::path& file) {
    // Without the flush the newest save might not be in the file yet. Binary mode leaves the bytes
    // unchanged, so two files can be compared exactly.
    KV_SaveWriter::Get().Flush();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each control stores its key, the game takes it up at once, and it holds after a restart (the
// preferences read again from their file and applied as at start-up).
TEST(Settings, EachControlStoresItsKeyAndTheGameReadsItBack) {
    FlowWorld w(true);
    ToSettings(w);
    Renderer& renderer = w.rt.Module<Renderer>();
    auto* audio = KV_AudioManager::instance;
    // stored is the value expected under key after one press, and inForce asks the running game
    // whether the choice took effect. For vibration and the debug console just the stored value is
    // compared.
    struct Case {
        const char* button;
        const char* key;
        int stored;
        std::function<bool()> inForce;
    };
    // The order counts, as all presses act on one world. The music case expects the sound to be
    // still on, so it comes before the sound toggle, and the second quality press leaves
    // RenderScale at 2 for the restart below.
    const Case cases[] = {
        {"Quality0", "RenderScale", 0,
         [&] { return renderer.renderScale() == 0.5f && KV_VFXManager::instance->density() == 0.5f; }},
        {"Quality2", "RenderScale", 2, [&] { return renderer.renderScale() == 1.0f; }},
        {"Framerate30", "Framerate", 30, [&] { return renderer.targetFrameRate() == 30; }},
        {"Language_es", "Language", 1, [&] { return Title(w) == "AJUSTES"; }},
        {"MusicToggle", "MusicEnabled", 0,
         [&] { return !audio->BGMSource->enabled() && audio->soundSource->enabled(); }},
        {"SoundToggle", "SoundEnabled", 0,
         [&] { return !audio->soundSource->enabled() && !audio->UISource->enabled(); }},
        {"VibrationToggle", "VibrationEnabled", 0, [] { return true; }},
        {"DebugConsoleButton", "DebugConsoleEnabled", 1, [] { return true; }},
    };
    for (const Case& c : cases) {
        FingerPress(w.rt, std::string("Canvas/") + c.button);
        // The fallback -1 is none of the expected values, so a key that was not written fails
        // instead of passing for a stored 0.
        EXPECT_EQ(Preferences::Get().GetInt(c.key, -1), c.stored) << c.button;
        EXPECT_TRUE(c.inForce()) << c.button;
    }

    // A restart: the store read from its file, then the start-up settings applied.
    const std::filesystem::path file = Preferences::Get().file();
    Preferences::Reset();
    // Language, scale and frame rate are set to something other than the stored choices (en for
    // es, 0.75 for 1.0, 60 for 30), so the checks on them pass only if InitializeSettings applies
    // the file.
    Localization::Get().SetLanguage("en");
    renderer.SetRenderScale(0.75f);
    renderer.SetTargetFrameRate(60);
    ASSERT_TRUE(Preferences::Get().Open(file).ok());
    w.Game().InitializeSettings();
    EXPECT_EQ(renderer.renderScale(), 1.0f);
    EXPECT_EQ(renderer.targetFrameRate(), 30);
    EXPECT_EQ(Localization::Get().CurrentLanguage(), "es");
    EXPECT_FALSE(audio->BGMSource->enabled());
    EXPECT_FALSE(audio->soundSource->enabled());
}

TEST(Settings, OddStoredValuesShowAsTheRulesSay) {
    FlowWorld w(true);
    // Stored before the game starts, so the odd values are met on the way to the settings screen,
    // where 5 has become 1 and 50 has become 60.
    Preferences::Get().SetInt("RenderScale", 5);
    Preferences::Get().SetInt("Framerate", 50);
    Preferences::Get().SetInt("MusicEnabled", 7);
    ToSettings(w);
    EXPECT_EQ(Preferences::Get().GetInt("RenderScale"), 1);
    EXPECT_EQ(Preferences::Get().GetInt("Framerate"), 60);
    EXPECT_TRUE(w.rt.FindByPath("Canvas/Quality1")->GetComponent<KV_QualityButton>()->isSelected);
    GameObject* music = w.rt.FindByPath("Canvas/MusicToggle");
    // A stored 7 is neither on nor off: the toggle shows the unfilled circle and neither of its
    // two images, and a press then settles it at 1.
    EXPECT_EQ(music->GetComponent<Image>()->sprite, music->GetComponent<KV_SettingsButton>()->unfilledCircle);
    EXPECT_FALSE(w.rt.FindByPath("Canvas/MusicToggle/OnImage")->activeSelf());
    EXPECT_FALSE(w.rt.FindByPath("Canvas/MusicToggle/OffImage")->activeSelf());
    FingerPress(w.rt, "Canvas/MusicToggle");
    EXPECT_EQ(Preferences::Get().GetInt("MusicEnabled"), 1);

    // Leaving twice asks for Home once (and Escape is the same leave).
    auto* manager = FindObjectOfType<KV_SettingsManager>();
    manager->SignButton();
    manager->SignButton();
    EXPECT_TRUE(manager->signButtonPressed);
    w.Seconds(2.0);
    EXPECT_EQ(w.State(), GameState::Home);
}

TEST(Settings, DeletingTheSaveAsksThenKeepsTheOldFileAsideAndStartsAfresh) {
    FlowWorld w(true);
    ToSettings(w);
    // A recognisable amount: it must survive the opening of the popup and give way to a new
    // record's amount after the confirmation.
    w.Save().crowns = 4321;
    KV_PersistenceManager::instance->SaveGame();
    const std::filesystem::path file = KV_PersistenceManager::instance->File().Path();
    FingerPress(w.rt, "Canvas/DeleteSaveButton");
    w.Seconds(0.5);
    EXPECT_EQ(w.Save().crowns, 4321) << "nothing happens before the confirmation";
    // Read before the confirmation, since the delete replaces the file; it is the reference for
    // both the backup and the new file.
    const std::string before = Bytes(file);
    FingerPress(w.rt, "Canvas/DeleteSavePopup/Panel/RightButton");

    EXPECT_EQ(w.Save().crowns, KV_SaveData().crowns);
    int backups = 0;
    // A backup lies beside the save and adds ".backup-" and a further ending to its name, so it is
    // searched for by prefix.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".backup-")) {
            ++backups;
            // Comparing inside EXPECT_TRUE makes a failure print the message and not the contents
            // of both files.
            EXPECT_TRUE(Bytes(entry.path()) == before) << "the copy is the file as it was";
        }
    EXPECT_EQ(backups, 1);
    EXPECT_FALSE(Bytes(file) == before) << "a fresh record is written in its place";
}

TEST(Settings, TheSupportMailCarriesTheDeviceAndEscapesTheBody) {
    const std::string link = KV_SettingsManager::SupportMailLink();
    EXPECT_TRUE(link.starts_with(std::string("mailto:") + KV_SettingsManager::kSupportAddress +
                                 "?subject=Korvalen_Support&body="));
    // In the body a space is written as %20, a line break as %0A and a colon as %3A.
    EXPECT_NE(link.find("KORVALEN%20SUPPORT%0A"), std::string::npos);
    EXPECT_NE(link.find("%0AModel%3A%20"), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // In a mailto link a plus stands for itself and not for a space, so spaces have to come out as
    // %20.
    EXPECT_EQ(link.find('+'), std::string::npos);
    // Letters stay as they are, while + becomes %2B, the space %20 and ! becomes %21.
    EXPECT_EQ(KV_SettingsManager::EscapeForLink("a+b c!"), "a%2Bb%20c%21");
}

}  // namespace
