/*
 * Checks the authored clip definitions by rendering them and measuring the samples. The folder is
 * parsed once for the whole suite into a shared pointer. The first test turns each parse error
 * into a failure, and the second judges every rendered clip by its length, peak, energy and ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthParser.h"
#include "platform/audio/Synthesizer.h"

namespace {

// The authored sound sets, rendered once for every test here.
class AudioAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        parsed = new SynthParser::Parsed(SynthParser::ParseFolder(AudioSystem::DefaultClipFolder()));
    }
    static void TearDownTestSuite() {
        delete parsed;
        parsed = nullptr;
    }
    static inline SynthParser::Parsed* parsed = nullptr;
};

TEST_F(AudioAssetsTest, EveryDefinitionIsValid) {
    for (const auto& e : parsed->errors) ADD_FAILURE() << e;
    EXPECT_GT(parsed->clips.size(), 40u);
}

TEST_F(AudioAssetsTest, EveryClipSoundsAndStartsAndEndsCleanly) {
    for (const ClipDefinition& clip : parsed->clips) {
        SCOPED_TRACE(clip.name);
        const std::vector<int16_t> samples = Synthesizer::Render(clip);
        const std::vector<int16_t>* pcm = &samples;
        // Stops at an empty clip, since the division by the size and the calls to back and front
        // below need at least one sample.
        ASSERT_FALSE(pcm->empty());
        EXPECT_EQ(Synthesizer::SampleCount(clip), pcm->size()) << "a silent output plays the same length";
        int peak = 0;
        double energy = 0;
        for (int16_t s : *pcm) {
            peak = std::max(peak, std::abs(int(s)));
            energy += double(s) * s;
        }
        const double rms = std::sqrt(energy / double(pcm->size()));
        EXPECT_NEAR(peak, clip.peak * 32767, 2) << "scaled to its peak, never clipped";
        // One full sample alone among 44,100 gives an rms of peak / 210, about 0.5 percent, and so
        // falls short of the 2 percent asked for.
        EXPECT_GT(rms, peak * 0.02) << "more than a lone spike";
        const int edge = std::abs(int(pcm->back()));
        if (clip.kind == ClipDefinition::Kind::Sound) {
            // With a peak of 16,000 the last sample must stay below 320.
            EXPECT_LT(edge, peak / 50) << "a sound dies away instead of stopping dead";
            EXPECT_LE(Synthesizer::Length(clip), 6.0);
        } else {
            // The last sample leads into the first when the loop comes round.
            EXPECT_LT(std::abs(int(pcm->back()) - int(pcm->front())), peak / 8) << "the loop joins without a jump";
            EXPECT_GE(Synthesizer::Length(clip), 1.0);
        }
    }
}

}  // namespace
