/*
 * Checks how KV_AudioManager routes sounds to channels, cross-fades music, follows the preferences
 * and picks a mixer snapshot for a loaded scene. The fixture builds a Runtime with the sound
 * device disallowed, short constant clips and a small set of records, then steps time in fixed
 * frames so that a fade can be checked at a known moment. The last three tests stand apart from
 * the fixture: one lets the manager take its records from an installed database, and two compare
 * shipped sound data with the authored synth sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/KV_Database.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthParser.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Time.h"
#include "presentation/KV_AudioManager.h"
#include "support/TestFolder.h"

namespace {

constexpr int kRate = 100;  // tiny clips: the channels only care about their lengths

// The length is given in samples at kRate: 0.5 s is 50 of them and 40 s is 4000.
std::vector<int16_t> Clip(float seconds) { return std::vector<int16_t>(size_t(seconds * kRate), 1000); }

class KV_AudioManagerTest : public ::testing::Test {
protected:
    // The device is disallowed before the audio module is first asked for, and the preferences are
    // cleared so that settings left by another test cannot mute a channel.
    KV_AudioManagerTest() {
        AudioSystem::SetDeviceAllowed(false);
        Logger::SetConsole(false);
        Preferences::Reset();
        audio = &rt.Module<AudioSystem>();
        for (const char* name : {"click", "tick", "bite", "wind", "flap", "shine"})
            audio->AddClip(name, Clip(0.5f), kRate);
        // Music clips last 40 s so that the first world's late start, 26 s in, still falls inside
        // them.
        for (const char* name : {"theme_a", "theme_b", "theme_b2", "first_world"})
            audio->AddClip(name, Clip(40), kRate, true);
        manager = &GameObject::Create("AudioManager").AddComponent<KV_AudioManager>();
        // The records cover the special cases: ThemeB has two variants to pick from, Hollow has
        // none, and Wind is an ambience, a type without a channel of its own.
        manager->audioClips = {
            {"Click", {"click"}, AudioClipType::UI},
            {"Score", {"tick"}, AudioClipType::Sound},
            {"Wind", {"wind"}, AudioClipType::Ambience},
            {"DragonBite", {"bite"}, AudioClipType::Player},
            {"ShinyWin", {"shine"}, AudioClipType::Ducking},
            {"ThemeA", {"theme_a"}, AudioClipType::BGM},
            {"ThemeB", {"theme_b", "theme_b2"}, AudioClipType::BGM},
            {"FirstWorld", {"first_world"}, AudioClipType::BGM},
            {"Hollow", {}, AudioClipType::Sound},
        };
        // Drops what the setup logged, so that a test counts only its own lines.
        Logger::TakeRecent();
    }
    ~KV_AudioManagerTest() override {
        // The device switch and the preferences outlive the fixture, so both are put back for the
        // tests that follow.
        AudioSystem::SetDeviceAllowed(true);
        Preferences::Reset();
    }

    // Time advances in whole steps, so 0.5 s is 10 frames and 0.33 s is rounded up to 7. The tiny
    // slack stops the rounding error of repeated addition from adding one frame too many.
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) rt.Frame(step);
    }
    const KV_AudioClip* Record(const char* name) { return manager->FindAudioClip(name); }
    // Starts a piece of music at full volume with no cross-fade running.
    void StartMusic(const char* record) {
        // Fading out and fading in take about 1 s each, so 2 s bring the gain back to full. Longer
        // fades would need a longer wait here.
        manager->CrossFadeClip(Record(record));
        Run(2.0);
    }

    // Declared first and so destroyed last; the two pointers below refer to objects that live
    // inside it.
    Runtime rt;
    AudioSystem* audio = nullptr;
    KV_AudioManager* manager = nullptr;
};

TEST_F(KV_AudioManagerTest, EachTypePlaysAsAOneShotOnItsChannel) {
    struct Case {
        const char* name;
        AudioChannel channel;
        const char* clip;
    };
    // Wind shares the Sound channel with Score, and ThemeA, though it is music, is also played as
    // a one-shot when asked for by name.
    const Case cases[] = {{"Click", AudioChannel::UI, "click"},         {"Score", AudioChannel::Sound, "tick"},
                          {"Wind", AudioChannel::Sound, "wind"},        {"DragonBite", AudioChannel::Player, "bite"},
                          {"ShinyWin", AudioChannel::Ducking, "shine"}, {"ThemeA", AudioChannel::Music, "theme_a"}};
    for (const auto& c : cases) {
        // Counts carry over from case to case, so only the difference matters: Score leaves the
        // Sound channel at 1, Wind takes it to 2, and the rise is 1.
        std::vector<int> before;
        for (int i = 0; i < kAudioChannelCount; ++i) before.push_back(audio->Source(AudioChannel(i)).playCount());
        manager->PlayAudioClip(c.name);
        EXPECT_EQ(manager->GetAudioSourceType(*Record(c.name)), &audio->Source(c.channel)) << c.name;
        // Every channel is looked at, so a sound that also plays on a second channel is caught.
        for (int i = 0; i < kAudioChannelCount; ++i) {
            const AudioSource& s = audio->Source(AudioChannel(i));
            EXPECT_EQ(s.playCount() - before[size_t(i)], AudioChannel(i) == c.channel ? 1 : 0)
                << c.name << " on " << s.name();
        }
        ASSERT_NE(audio->Source(c.channel).lastPlayed(), nullptr);
        EXPECT_EQ(audio->Source(c.channel).lastPlayed()->name(), c.clip);
        EXPECT_FALSE(audio->Source(c.channel).isClipPlaying()) << "a one-shot leaves the channel's own clip alone";
    }
}

TEST_F(KV_AudioManagerTest, AMissingNameOrAnEmptyRecordIsLoggedOnceAndPlaysNothing) {
    for (int i = 0; i < 3; ++i) {
        manager->PlayAudioClip("Kazoo");
        manager->PlayAudioClip("Hollow");
    }
    EXPECT_EQ(CountLogged("No sound record is named \"Kazoo\""), 1);
    // This check needs the count above to have emptied the log. The reports from the loop went
    // with it, so a line found now could come only from this fourth request.
    manager->PlayAudioClip("Hollow");
    EXPECT_EQ(CountLogged("Hollow"), 0) << "already reported";
    for (int i = 0; i < kAudioChannelCount; ++i) EXPECT_EQ(audio->Source(AudioChannel(i)).playCount(), 0);
}

TEST_F(KV_AudioManagerTest, ACrossFadeFadesOutSwitchesAndFadesIn) {
    StartMusic("ThemeA");
    AudioSource& music = *manager->BGMSource;
    ASSERT_EQ(music.clip()->name(), "theme_a");
    EXPECT_TRUE(music.loop());
    // Lets the old piece run on, so that its position is well past the 0.2 s allowed for the new
    // one after the switch.
    Run(1.0);
    manager->CrossFadeClip(Record("ThemeB"));
    Run(0.5);
    // Half of the 1 s fade-out has passed. The tolerance is a little more than the 0.05 that one
    // frame changes.
    EXPECT_NEAR(music.gain(), 0.5f, 0.06f);
    EXPECT_EQ(music.clip()->name(), "theme_a") << "the old music plays on while fading out";
    // This makes 1.05 s since the request, one frame past the end of the fade-out, where the clip
    // is switched.
    Run(0.55);
    ASSERT_NE(music.clip(), nullptr);
    // Either variant of ThemeB may have been picked, so only the start of the name is compared;
    // rfind at position 0 is a "starts with" test.
    EXPECT_EQ(music.clip()->name().rfind("theme_b", 0), 0u) << music.clip()->name();
    EXPECT_TRUE(music.isClipPlaying());
    EXPECT_LT(music.time(), 0.2f) << "a new piece starts from its beginning";
    EXPECT_LT(music.gain(), 0.2f);
    Run(1.0);
    EXPECT_FLOAT_EQ(music.gain(), 1.0f);
}

TEST_F(KV_AudioManagerTest, CrossFadingToTheMusicAlreadyPlayingChangesNothing) {
    StartMusic("ThemeA");
    AudioSource& music = *manager->BGMSource;
    // The position tells a piece that plays on from one that was restarted, which the clip's name
    // alone cannot do.
    const float time = music.time();
    manager->CrossFadeClip(Record("ThemeA"));
    Run(0.5);
    EXPECT_EQ(music.clip()->name(), "theme_a");
    EXPECT_FLOAT_EQ(music.gain(), 1.0f);
    EXPECT_NEAR(music.time(), time + 0.5f, 1e-3) << "not restarted";

    // While a cross-fade away from it is under way, asking for it again cancels that cross-fade.
    manager->CrossFadeClip(Record("ThemeB"));
    // Half a second is still inside the fade-out, so theme_a is the clip playing when it is asked
    // for again.
    Run(0.5);
    manager->CrossFadeClip(Record("ThemeA"));
    // The abandoned cross-fade would have switched clips 0.5 s from here, so 3 s are enough to
    // show that it never does.
    Run(3.0);
    EXPECT_EQ(music.clip()->name(), "theme_a");
    EXPECT_FLOAT_EQ(music.gain(), 1.0f) << "and the music comes back up";
}

TEST_F(KV_AudioManagerTest, TheFirstWorldsOwnMusicStartsLate) {
    struct Case {
        int worldId;
        const char* worldMusic;
        const char* asked;
        float start;
    };
    // The late start needs two things at once: world 0, and a request for that world's own music.
    // The other rows each break one of them and expect the beginning.
    const Case cases[] = {{0, "FirstWorld", "FirstWorld", KV_AudioManager::kFirstWorldMusicStart},
                          {1, "FirstWorld", "FirstWorld", 0},
                          {0, "FirstWorld", "ThemeB", 0},
                          {0, "ThemeA", "FirstWorld", 0}};
    for (const auto& c : cases) {
        StartMusic("ThemeA");
        manager->currentWorldId = [&] { return c.worldId; };
        manager->currentWorldMusic = [&] { return Record(c.worldMusic); };
        manager->CrossFadeClip(Record(c.asked));
        // The fade-out has just ended and the new piece has just begun, so its position is still
        // within about one frame of where it started.
        Run(1.0);
        EXPECT_NEAR(manager->BGMSource->time(), c.start, 0.06f) << c.worldId << " " << c.worldMusic << " " << c.asked;
        // A request for the music already playing is ignored, so FirstWorld has to be gone before
        // another row asks for it.
        manager->CrossFadeClip(Record("ThemeA"));  // away again for the next case
        Run(2.0);
    }
}

TEST_F(KV_AudioManagerTest, TheInterfaceChannelFadesOutLosesItsClipAndComesBack) {
    AudioSource& ui = *manager->UISource;
    ui.SetClip(audio->FindClip("shine"));
    // The clip lasts 0.5 s, as long as the fade, so without the loop it could end by itself and
    // hide whether the fade stopped it.
    ui.SetLoop(true);
    ui.Play();
    manager->CrossFadeUISource();
    Run(0.25);
    // The interface fades out in 0.5 s, half the time the music takes, so 0.25 s is the halfway
    // point.
    EXPECT_NEAR(ui.gain(), 0.5f, 0.06f);
    EXPECT_NE(ui.clip(), nullptr);
    Run(0.3);
    EXPECT_EQ(ui.clip(), nullptr);
    EXPECT_FALSE(ui.isClipPlaying());
    Run(0.5);
    EXPECT_FLOAT_EQ(ui.gain(), 1.0f);
}

TEST_F(KV_AudioManagerTest, VolumesFollowThePreferences) {
    struct Case {
        int music, sound;
        bool set;
        bool musicOn, soundOn;
    };
    // A key that was never set counts as on and 0 counts as off, while other values, such as 7 and
    // -1, count as on.
    const Case cases[] = {{0, 0, false, true, true}, {1, 1, true, true, true},   {0, 1, true, false, true},
                          {1, 0, true, true, false}, {0, 0, true, false, false}, {7, -1, true, true, true}};
    for (const auto& c : cases) {
        // The keys of the row before must go, or the row that sets nothing would read old values.
        Preferences::Reset();
        if (c.set) {
            Preferences::Get().SetInt("MusicEnabled", c.music);
            Preferences::Get().SetInt("SoundEnabled", c.sound);
        }
        manager->UpdateVolumes();
        EXPECT_EQ(manager->BGMSource->enabled(), c.musicOn) << c.music << " " << c.sound;
        // One sound preference governs all four of these channels; only the music has its own.
        for (AudioSource* s : {manager->soundSource, manager->UISource, manager->playerSource, manager->duckingSource})
            EXPECT_EQ(s->enabled(), c.soundOn) << s->name() << " " << c.music << " " << c.sound;
    }
    // Sound off, music on: only the music is heard, and one-shots are still accepted.
    Preferences::Get().SetInt("SoundEnabled", 0);
    // The sources take up a changed preference through this call. MusicEnabled is still 7 from the
    // last row, so the music stays on.
    manager->UpdateVolumes();
    StartMusic("ThemeA");
    manager->PlayAudioClip("Click");
    Run(0.05);
    EXPECT_EQ(manager->UISource->playCount(), 1);
    EXPECT_FLOAT_EQ(manager->UISource->outputGain(), 0.0f);
    EXPECT_GT(manager->BGMSource->outputGain(), 0.9f);
}

TEST_F(KV_AudioManagerTest, LoadedScenesPickTheSnapshot) {
    struct Case {
        const char* scene;
        const char* from;
        const char* expected;
    };
    // Rows that expect a switch start from the opposite snapshot, so a scene that does nothing
    // fails them. S_Loading is tried from both sides and must leave the snapshot as it finds it.
    const Case cases[] = {
        {"S_Boot", "muffled", "default"},
        {"S_Home", "muffled", "default"},
        {"S_Nest", "default", "muffled"},
        {"S_Store", "default", "muffled"},
        {"S_Postgame", "default", "muffled"},
        {"S_EggOpening", "default", "muffled"},
        {"S_MisteryEggOpening", "default", "muffled"},
        {"S_Settings", "default", "muffled"},
        {"S_EggObtained", "default", "muffled"},
        {"S_DragonSelection", "default", "muffled"},
        {"S_Progression", "default", "muffled"},
        {"S_Quests", "default", "muffled"},
        {"S_RateUs", "muffled", "muffled"},
        {"S_DailyBonus", "default", "default"},
        {"S_Loading", "muffled", "muffled"},
        {"S_Loading", "default", "default"},
    };
    for (const auto& c : cases) {
        // S_Loading comes up twice in the table, so it is registered only the first time.
        if (!rt.HasSceneBuilder(c.scene)) rt.RegisterScene(c.scene, [](Scene&) {});
        // A blend time of 0 puts the starting snapshot in place at once, before the scene is
        // loaded.
        audio->TransitionTo(c.from, 0);
        rt.LoadSceneAdditive(c.scene);
        Run(0.05);
        EXPECT_EQ(audio->mixer().targetName(), c.expected) << c.scene;
        Run(KV_AudioManager::kSnapshotSeconds);
        EXPECT_FLOAT_EQ(audio->mixer().transitionProgress(), 1.0f);
        // The scene is removed again so that the next row begins without it and S_Loading can be
        // loaded a second time.
        rt.UnloadScene(c.scene);
        Run(0.05);
    }
}

TEST_F(KV_AudioManagerTest, SnapshotsBlendOverAThirdOfASecondAndADisabledManagerStopsListening) {
    manager->TransitionToMuffedSnapshot();
    Run(0.2);
    EXPECT_EQ(audio->mixer().targetName(), "muffled");
    EXPECT_LT(audio->mixer().transitionProgress(), 1.0f);
    // Together with the 0.2 s above this is 0.35 s, the first whole frame past a third of a
    // second.
    Run(0.15);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Music),
                    manager->muffedSnapshot->gain[size_t(AudioChannel::Music)]);
    manager->TransitionToDefaultSnapshot();
    Run(0.35);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Music), 1.0f);

    // S_Nest would move an enabled manager to the muffled snapshot, so a target that is still
    // default shows that the scene went unnoticed.
    manager->SetEnabled(false);
    rt.RegisterScene("S_Nest", [](Scene&) {});
    rt.LoadSceneAdditive("S_Nest");
    Run(0.05);
    EXPECT_EQ(audio->mixer().targetName(), "default");
}

TEST_F(KV_AudioManagerTest, PitchFollowsOnTheMusicAndSoundChannelsOnly) {
    manager->SetPitch(0.5f);
    EXPECT_FLOAT_EQ(manager->BGMSource->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(manager->soundSource->pitch(), 0.5f);
    for (AudioSource* s : {manager->UISource, manager->playerSource, manager->duckingSource})
        EXPECT_FLOAT_EQ(s->pitch(), 1.0f) << s->name();
}

TEST_F(KV_AudioManagerTest, ASecondManagerRemovesItself) {
    GameObject::Create("AnotherAudioManager").AddComponent<KV_AudioManager>();
    Run(0.05);
    EXPECT_EQ(KV_AudioManager::instance, manager);
    EXPECT_EQ(GameObject::Find("AnotherAudioManager"), nullptr);
    // The second manager's removal must not take the first one's scene listener with it, so a
    // scene that muffles the sound is loaded afterwards.
    rt.RegisterScene("S_Store", [](Scene&) {});
    rt.LoadSceneAdditive("S_Store");
    Run(0.05);
    EXPECT_EQ(audio->mixer().targetName(), "muffled") << "the first one still listens";
}

// The fixture overwrites the manager's records, so this test builds its own Runtime and leaves
// audioClips to the manager.
TEST(KV_AudioManagerContentTest, TakesItsRecordsFromTheLoadedContent) {
    AudioSystem::SetDeviceAllowed(false);
    Logger::SetConsole(false);
    {
        // The inner block ends the Runtime and its manager before the database they drew on is
        // reset.
        Runtime rt;
        rt.Module<AudioSystem>().AddClip("click", Clip(0.2f), kRate);
        auto content = std::make_unique<KV_Database>();
        content->audioClips = {{"Click", {"click"}, AudioClipType::UI}};
        // The content is installed before the component is added, so the records are there when
        // the manager looks for them.
        KV_Database::Install(std::move(content));
        auto& manager = GameObject::Create("AudioManager").AddComponent<KV_AudioManager>();
        manager.PlayAudioClip("Click");
        ASSERT_NE(manager.UISource->lastPlayed(), nullptr);
        EXPECT_EQ(manager.UISource->lastPlayed()->name(), "click");
    }
    KV_Database::Reset();
    AudioSystem::SetDeviceAllowed(true);
}

// The sound records the game ships name synth sets; each one must exist in assets/audio.
TEST(KV_AudioClipRecordsTest, EveryVariantOfEverySoundRecordIsAnAuthoredSynthSet) {
    const std::filesystem::path records = std::filesystem::path(KORVALEN_SOURCE_DIR) / "content/audio_clips.json";
    if (!std::filesystem::exists(records)) GTEST_SKIP() << "no sound records in content/ yet";
    // Collects the authored names first, so that each variant needs only a lookup in the set.
    std::set<std::string> authored;
    for (const auto& clip : SynthParser::ParseFolder(AudioSystem::DefaultClipFolder()).clips)
        authored.insert(clip.name);
    std::ifstream in(records);
    auto list = nlohmann::json::parse(in);
    ASSERT_TRUE(list.is_array());
    for (const auto& record : list)
        for (const auto& variant : record.at("clips"))
            EXPECT_TRUE(authored.count(variant.get<std::string>()))
                << record.at("name").get<std::string>() << " names " << variant.get<std::string>();
}

TEST(KV_AudioClipRecordsTest, EveryWorldLoopIsLongEnoughForTheFirstWorldsLateStart) {
    // The first world's music starts 26 s in; every world loop is longer, so no world's music
    // wraps straight back to its beginning.
    auto authored = SynthParser::ParseFolder(AudioSystem::DefaultClipFolder()).clips;
    // The list is kept by hand, so the loop of a new world is checked only once its name is added
    // here.
    for (const char* name : {"music_ronoka", "music_pipeland", "music_scales", "music_arehma", "music_dragonite",
                             "music_coral", "music_wind", "music_canary"}) {
        auto it =
            std::find_if(authored.begin(), authored.end(), [&](const ClipDefinition& c) { return c.name == name; });
        ASSERT_NE(it, authored.end()) << name;
        EXPECT_TRUE(it->loop) << name;
        // The start at 26 s plus 2 asks for more than 28 s, which leaves over 2 s of music before
        // the first wrap.
        EXPECT_GT(Synthesizer::Length(*it), KV_AudioManager::kFirstWorldMusicStart + 2) << name;
    }
}

}  // namespace
