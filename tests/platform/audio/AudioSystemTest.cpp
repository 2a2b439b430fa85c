/*
 * Checks the audio channels, the mixer and clip loading without a sound device. The fixture
 * switches the device off, takes AudioSystem from a Runtime and adds clips of known length. The
 * channel tests then give orders to a source, move time on with Run and read the state back, so
 * positions, clip ends and fades can be worked out by hand. The device switch and the time scale
 * are static and outlast a test, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// A clip of `seconds` of a quiet square wave (the content does not matter to the channels).
std::vector<int16_t> Tone(float seconds, int rate = 1000) {
    // At 1000 samples a second, Tone(0.5f) gives 500 samples. The sign changes every 5 samples: 0
    // to 4 are -1000, 5 to 9 are 1000.
    std::vector<int16_t> pcm(size_t(seconds * float(rate)));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / 5) % 2 ? 1000 : -1000;
    return pcm;
}

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        AudioSystem::SetDeviceAllowed(false);
        Logger::SetConsole(false);
        audio = &rt.Module<AudioSystem>();
        // Drops what was logged during setup, so a test counts only lines of its own.
        Logger::TakeRecent();
        music = audio->AddClip("theme", Tone(4.0f), 1000, true);
        blip = audio->AddClip("blip", Tone(0.5f), 1000);
        longBlip = audio->AddClip("long", Tone(1.0f), 1000);
    }
    ~AudioSystemTest() override { AudioSystem::SetDeviceAllowed(true); }

    // Runs frames of real time (the audio moves on in the Tweens phase of each).
    void Run(double seconds, double step = 0.05) {
        // The small slack absorbs rounding. Ten steps of 0.05 add up to slightly less than 0.5, so
        // without it Run(0.5) would run an eleventh frame. A span that is no multiple of the step
        // is rounded up to whole frames.
        for (double t = 0; t < seconds - 1e-9; t += step) rt.Frame(step);
    }

    Runtime rt;
    AudioSystem* audio = nullptr;
    const AudioClip* music = nullptr;
    const AudioClip* blip = nullptr;
    const AudioClip* longBlip = nullptr;
};

TEST_F(AudioSystemTest, WithNoDeviceTheSilentMixerKeepsEveryChannelsState) {
    ASSERT_TRUE(audio->silent());
    for (const char* name : {"music", "sound", "ui", "player", "ducking"}) {
        AudioSource* s = audio->FindSource(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name(), name);
    }
    EXPECT_EQ(audio->FindSource("voice"), nullptr);

    AudioSource& m = audio->Source(AudioChannel::Music);
    m.SetClip(music);
    m.SetLoop(true);
    m.SetGain(0.5f);
    m.SetPitch(2.0f);
    m.Play();
    Run(1.0);
    EXPECT_EQ(m.clip(), music);
    EXPECT_TRUE(m.isClipPlaying());
    EXPECT_TRUE(m.loop());
    EXPECT_FLOAT_EQ(m.gain(), 0.5f);
    EXPECT_FLOAT_EQ(m.pitch(), 2.0f);
    EXPECT_NEAR(m.time(), 2.0f, 1e-3) << "one second at double speed";
    Run(1.5);
    // From 2.0, another 1.5 s at double speed add 3.0; 5.0 less the 4 s of the clip leaves 1.0.
    EXPECT_NEAR(m.time(), 1.0f, 1e-3) << "wrapped past the end of the 4 s loop";
    EXPECT_EQ(m.RecentPlays(), std::vector<std::string>{"theme"});

    m.SetEnabled(false);
    Run(0.1);
    EXPECT_FLOAT_EQ(m.outputGain(), 0.0f);
    EXPECT_TRUE(m.isClipPlaying()) << "a disabled channel stays in step, only silent";
    m.PlayOneShot(blip);
    // Play and PlayOneShot both count as plays, which makes two with the one on the disabled
    // channel.
    EXPECT_EQ(m.playCount(), 2) << "requests are still accepted";
    m.SetEnabled(true);
    Run(0.05);
    EXPECT_FLOAT_EQ(m.outputGain(), 0.5f);
}

TEST_F(AudioSystemTest, AClipThatDoesNotLoopEndsAndRewinds) {
    AudioSource& s = audio->Source(AudioChannel::UI);
    s.SetClip(longBlip);
    s.SetTime(0.6f);
    s.Play();
    Run(0.3);
    EXPECT_NEAR(s.time(), 0.9f, 1e-3) << "started where it was set";
    Run(0.2);
    EXPECT_FALSE(s.isClipPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    s.SetTime(9.0f);
    EXPECT_FLOAT_EQ(s.time(), 1.0f) << "clamped to the end when not looping";
    s.SetLoop(true);
    s.SetTime(9.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.25f) << "wrapped when looping";
}

TEST_F(AudioSystemTest, OneShotsOverlapUpToThePoolAndTheOldestGivesWay) {
    AudioSource& s = audio->Source(AudioChannel::Sound);
    s.PlayOneShot(blip);
    Run(0.2);
    s.PlayOneShot(blip);
    s.PlayOneShot(longBlip);
    EXPECT_EQ(s.playingOneShots(), 3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(s.isClipPlaying());
    // The first blip ends at 0.5 s, the second at 0.7 and the long clip at 1.2. The clock stands
    // at 0.55 after this run, then at 0.8 and at 1.3.
    Run(0.35);
    EXPECT_EQ(s.playingOneShots(), 2) << "the first blip has ended";
    Run(0.25);
    EXPECT_EQ(s.playingOneShots(), 1);
    Run(0.5);
    EXPECT_FALSE(s.isPlaying());

    // Three plays came before and playCount ends at 20, so 17 are started here against a pool of
    // 8. The long clip is the first in and the first to be replaced. Blips last 0.5 s, so after
    // 0.55 s only a surviving long clip could still be playing.
    for (int i = 0; i < AudioSource::kOneShotVoices + 9; ++i) s.PlayOneShot(i == 0 ? longBlip : blip);
    EXPECT_EQ(s.playingOneShots(), AudioSource::kOneShotVoices);
    Run(0.55);
    EXPECT_EQ(s.playingOneShots(), 0) << "the long one was the oldest and made room";
    EXPECT_EQ(s.lastPlayed(), blip);
    EXPECT_EQ(s.playCount(), 20);
    auto recent = s.RecentPlays();
    ASSERT_EQ(int(recent.size()), AudioSource::kRecentPlays) << "only the newest are remembered";
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "long"), 0) << "plays 1 to 4 have been forgotten";
}

TEST_F(AudioSystemTest, OneShotsFollowTheChannelsGainAndPitch) {
    AudioSource& s = audio->Source(AudioChannel::Player);
    auto& silent = static_cast<SilentAudioBackend&>(audio->backend());
    s.SetGain(0.8f);
    s.PlayOneShot(longBlip, 0.5f);
    // Changed after the one-shot started, so this also checks that a running voice follows its
    // channel. The 1 s clip now needs 2 s, and the two runs make 2.05 s.
    s.SetPitch(0.5f);
    Run(1.0);
    EXPECT_TRUE(s.isPlaying()) << "at half speed the 1 s clip lasts 2 s";
    Run(1.05);
    EXPECT_FALSE(s.isPlaying());
    // The voice's gain is the channel gain times the one-shot's scale.
    s.PlayOneShot(longBlip, 0.5f);
    // Which voice was picked is not known here, so the first 64 are searched. Without this flag
    // the test would pass when no voice played at all.
    bool found = false;
    for (AudioBackend::Voice v = 0; v < 64; ++v) {
        const auto& state = silent.State(v);
        if (state.playing) {
            EXPECT_FLOAT_EQ(state.gain, 0.4f);
            EXPECT_FLOAT_EQ(state.pitch, 0.5f);
            found = true;
            break;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(AudioSystemTest, FadesMoveTheGainOverTime) {
    AudioSource& s = audio->Source(AudioChannel::Music);
    s.FadeGain(0.0f, 1.0f);
    Run(0.5);
    EXPECT_NEAR(s.gain(), 0.5f, 1e-4);
    EXPECT_TRUE(s.isFading());
    Run(0.5);
    EXPECT_FLOAT_EQ(s.gain(), 0.0f);
    EXPECT_FALSE(s.isFading());

    // Game-time fades stop with the time scale; real-time ones do not.
    Time::SetTimeScale(0);
    // The third argument chooses the clock: false follows the time scale, which is 0 here, so the
    // gain stays put.
    s.FadeGain(1.0f, 1.0f, false);
    Run(0.5);
    EXPECT_FLOAT_EQ(s.gain(), 0.0f);
    // Replaces the fade that stood still and starts from its gain of 0; half of the 1 s gives 0.5.
    s.FadeGain(1.0f, 1.0f, true);
    Run(0.5);
    EXPECT_NEAR(s.gain(), 0.5f, 1e-4);
    s.CompleteFade();
    EXPECT_FLOAT_EQ(s.gain(), 1.0f);
    Time::SetTimeScale(1);
}

TEST_F(AudioSystemTest, SnapshotsBlendOverRealTime) {
    const MixerSnapshot& muffled = *audio->mixer().Snapshot("muffled");
    EXPECT_LT(muffled.gain[size_t(AudioChannel::Music)], 1.0f);
    EXPECT_LT(muffled.lowPass[size_t(AudioChannel::Music)], 0.5f);
    AudioSource& m = audio->Source(AudioChannel::Music);
    const float g = muffled.gain[size_t(AudioChannel::Music)];
    const float lp = muffled.lowPass[size_t(AudioChannel::Music)];

    Time::SetTimeScale(0);  // paused: the blend still runs on real time
    ASSERT_TRUE(audio->TransitionTo("muffled", 0.4f));
    struct Step {
        double after;
        float weight;
    };
    // The waits add up: 0.1, 0.2, 0.4 and 0.7 s into a blend of 0.4 s give the weights 0.25, 0.5,
    // 1 and 1. A snapshot gain of 0.4 at weight 0.25 would be heard as 1 + (0.4 - 1) * 0.25 =
    // 0.85.
    const Step steps[] = {{0.1, 0.25f}, {0.1, 0.5f}, {0.2, 1.0f}, {0.3, 1.0f}};
    for (const auto& step : steps) {
        Run(step.after);
        EXPECT_NEAR(audio->mixer().Gain(AudioChannel::Music), 1 + (g - 1) * step.weight, 1e-4) << step.weight;
        EXPECT_NEAR(audio->mixer().LowPass(AudioChannel::Music), 1 + (lp - 1) * step.weight, 1e-4);
        EXPECT_NEAR(m.outputGain(), 1 + (g - 1) * step.weight, 1e-4) << "the channel hears the mix";
    }
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::UI), muffled.gain[size_t(AudioChannel::UI)]);

    // Back half way, then turning round blends from where the mix is, without a jump.
    audio->TransitionTo("default", 0.4f);
    Run(0.2);
    const float half = audio->mixer().Gain(AudioChannel::Music);
    audio->TransitionTo("muffled", 0.4f);
    // No frame has run since the turn, so a mix that jumped to either snapshot's value would show.
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Music), half);
    Run(0.4);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Music), g);

    audio->TransitionTo("default", 0);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Music), 1.0f) << "0 s is at once";
    EXPECT_FALSE(audio->TransitionTo("underwater", 1));
    EXPECT_EQ(CountLogged("No mixer snapshot is named \"underwater\""), 1);
    Time::SetTimeScale(1);
}

TEST_F(AudioSystemTest, TheDuckingChannelLowersTheOthersWhileItPlays) {
    audio->Source(AudioChannel::Ducking).PlayOneShot(longBlip);
    Run(0.3);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Music), AudioMixer::kDuckGain);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Ducking), 1.0f);
    Run(0.75);  // the clip ends after 1 s, then the others come back over the release
    EXPECT_GT(audio->mixer().Gain(AudioChannel::Sound), AudioMixer::kDuckGain);
    EXPECT_LT(audio->mixer().Gain(AudioChannel::Sound), 1.0f);
    Run(AudioMixer::kDuckRelease);
    EXPECT_FLOAT_EQ(audio->mixer().Gain(AudioChannel::Sound), 1.0f);
}

TEST_F(AudioSystemTest, AnUnknownClipIsLoggedOnceAndPlaysNothing) {
    for (int i = 0; i < 3; ++i) {
        const AudioClip* clip = audio->Clip("Trombone");
        EXPECT_EQ(clip, nullptr);
        audio->Source(AudioChannel::Sound).PlayOneShot(clip);
    }
    // CountLogged also takes the lines out of the log; otherwise the count of "No clip" further
    // down would find this line again.
    EXPECT_EQ(CountLogged("No clip is named \"Trombone\""), 1);
    EXPECT_EQ(audio->Source(AudioChannel::Sound).playCount(), 0);
    EXPECT_FALSE(audio->Source(AudioChannel::Sound).isPlaying());
    EXPECT_EQ(audio->Clip("blip"), blip);
    EXPECT_EQ(CountLogged("No clip"), 0);
}

TEST_F(AudioSystemTest, LoadingAFolderKeepsTheGoodDefinitionsAndReportsTheRest) {
    fs::path dir = fs::temp_directory_path() / ("korvalen-audio-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // Each temporary stream is closed at the end of its statement, so the files are complete
    // before LoadClips reads them.
    std::ofstream(dir / "a.json") << R"({"tick": {"layers": [{"wave": "square", "freq": 2000, "duration": 0.01}]},
                                         "broken": {"layers": [{"wave": "kazoo"}]}})";
    std::ofstream(dir / "b.json") << R"({"tick": {"layers": [{"duration": 0.5}]},
                                         "hum": {"tracks": [{"patterns": {"a": "C3 - - -"}, "order": "a"}]}})";
    std::ofstream(dir / "c.json") << "not json";
    std::ofstream(dir / "notes.txt") << "ignored";
    EXPECT_EQ(audio->LoadClips(dir), 2);
    const AudioClip* tick = audio->FindClip("tick");
    ASSERT_NE(tick, nullptr);
    // The tick in a.json lasts 0.01 s and the one in b.json 0.5 s, so this also relies on a.json
    // being read first.
    EXPECT_LT(tick->length(), 0.1f) << "the first definition of a name is kept";
    ASSERT_NE(audio->FindClip("hum"), nullptr);
    EXPECT_TRUE(audio->FindClip("hum")->loopHint());
    EXPECT_EQ(audio->FindClip("broken"), nullptr);
    // TakeRecent hands the lines over once, so they are kept here for the three searches below.
    auto lines = Logger::TakeRecent();
    auto logged = [&](const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("a.json: broken: layer 0: 'wave' must be one of"));
    EXPECT_TRUE(logged("b.json: tick: defined again"));
    EXPECT_TRUE(logged("c.json: not valid JSON"));
    fs::remove_all(dir);
}

}  // namespace
