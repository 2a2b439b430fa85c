/*
 * Hands JSON text to SynthParser and compares the result with clips and error strings written out
 * by hand. A parse returns both lists at once, so one text can yield usable clips and complaints
 * together, and the tests look at each side. Note names are tried on their own first, then a whole
 * sound and a whole music loop, then definitions that must be refused. Nothing is rendered here,
 * so these tests stop at the parsed values.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/SynthParser.h"

namespace {

using Json = nlohmann::json;

TEST(SynthParserTest, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* note;
        double hz;
    };
    // A4 is 440 Hz and each semitone is a factor of 2^(1/12), so C4, nine semitones lower, is 440
    // * 2^(-9/12) = 261.626. The octave digit belongs to the letter, not to the sounding pitch:
    // B#3 is C4, and F##4 and Abb4 both land on G4. A leading zero is accepted, so C09 reads as
    // C9.
    const Case cases[] = {{"A4", 440.0},     {"C4", 261.626},   {"A3", 220.0},    {"C#5", 554.365},
                          {"Db5", 554.365},  {"Bb2", 116.541},  {"E0", 20.602},   {"B#3", 261.626},
                          {"F##4", 391.995}, {"Abb4", 391.995}, {"C09", 8372.018}};
    for (const auto& c : cases) EXPECT_NEAR(SynthParser::NoteFrequency(c.note), c.hz, 0.01) << c.note;
    // Past octave 9 or two accidentals the text names no note, however long it runs.
    for (const char* bad : {"", "H4", "A", "a4", "C-1", "C4x", "X", "C10", "C4000000000", "C###4", "Dbbbbbbbbbbbb4"})
        EXPECT_EQ(SynthParser::NoteFrequency(bad), 0) << bad;
}

TEST(SynthParserTest, ReadsASoundWithAllItsParts) {
    auto result = SynthParser::ParseText(R"({
        "chime": { "about": "two notes", "peak": 0.5, "echo": { "delay": 0.1, "feedback": 0.3 },
                   "layers": [ { "wave": "triangle", "freq": "A4", "duration": 0.1, "notes": ["C5", 880],
                                 "step": 0.05, "filter": "lowpass", "cutoff": 3000, "cutoffEnd": 500 },
                               { "wave": "noise", "freq": 8000, "duration": 0.02, "start": 0.2,
                                 "repeat": 2, "every": 0.1 } ] } })",
                                         "ui.json");
    ASSERT_TRUE(result.ok()) << result.errors[0];
    // The clip is indexed next, so a wrong count has to end the test here instead of reading past
    // the vector.
    ASSERT_EQ(result.clips.size(), 1u);
    const ClipDefinition& clip = result.clips[0];
    EXPECT_EQ(clip.name, "chime");
    EXPECT_EQ(clip.kind, ClipDefinition::Kind::Sound);
    EXPECT_FALSE(clip.loop);
    EXPECT_DOUBLE_EQ(clip.peak, 0.5);
    EXPECT_DOUBLE_EQ(clip.echo.delay, 0.1);
    ASSERT_EQ(clip.layers.size(), 2u);
    EXPECT_EQ(clip.layers[0].voice.wave, Waveform::Triangle);
    EXPECT_EQ(clip.layers[0].voice.filter, FilterType::LowPass);
    // Names and plain numbers may be mixed in one list: "C5" becomes 440 * 2^(3/12) = 523.25 Hz,
    // while 880 is taken as it stands.
    EXPECT_NEAR(clip.layers[0].notes[0], 523.25, 0.01);
    EXPECT_DOUBLE_EQ(clip.layers[0].notes[1], 880);
    EXPECT_EQ(clip.layers[1].repeat, 2);
    EXPECT_DOUBLE_EQ(clip.layers[1].start, 0.2);
}

// Pattern "a" by step: A3 on 0, held through 1 and 2, a rest on 3, the chord on 4 and 5, then the
// hits on 6 and 7. The bar line takes no step.
TEST(SynthParserTest, PatternTokensBecomeNotesHoldsAndRests) {
    auto result = SynthParser::ParseText(R"({
        "loop": { "tempo": 120, "tracks": [
            { "wave": "square", "freq": 100, "transpose": 12,
              "patterns": { "a": "A3 - - . | C4+E4 - x X", "b": "- . . ." }, "order": "a b" } ] } })",
                                         "m.json");
    ASSERT_TRUE(result.ok()) << result.errors[0];
    const ClipDefinition& clip = result.clips[0];
    EXPECT_EQ(clip.kind, ClipDefinition::Kind::Music);
    EXPECT_TRUE(clip.loop) << "music loops unless told otherwise";
    const MusicTrack& track = clip.tracks[0];
    ASSERT_EQ(track.sequence.size(), 2u);
    // Eight steps of "a" plus four of "b". Rests count, so "b" adds its length although it yields
    // no note.
    EXPECT_EQ(track.TotalSteps(), 12);
    const auto& a = track.sequence[0];
    // Holds lengthen the note before them and rests leave a gap, so eight steps give four entries.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].step, 0);
    EXPECT_EQ(a[0].length, 3);
    EXPECT_NEAR(a[0].freqs[0], 440.0, 0.01) << "transposed up an octave";
    EXPECT_EQ(a[1].step, 4);
    EXPECT_EQ(a[1].length, 2);
    // A chord is one entry with two pitches, sharing its step, length and velocity.
    EXPECT_EQ(a[1].freqs.size(), 2u);
    EXPECT_DOUBLE_EQ(a[2].freqs[0], 100) << "hits sound at the track's own pitch, untransposed";
    // The case of the letter sets the strength: x is the soft hit and X the hard one.
    EXPECT_LT(a[2].velocity, a[3].velocity);
    EXPECT_TRUE(track.sequence[1].empty()) << "a hold after nothing is a rest";
}

TEST(SynthParserTest, BrokenDefinitionsAreNamedAndLeftOut) {
    struct Case {
        std::string json;
        const char* expected;
    };
    // A long pattern played so often that its steps would not fit an int: refused at once.
    std::string longPattern, longOrder;
    // 100,000 steps played 30,000 times make 3,000,000,000, above the int limit of 2,147,483,647.
    // The parser has to notice this before it adds up or expands the sequence.
    for (int i = 0; i < 100'000; ++i) longPattern += "C4 ";
    for (int i = 0; i < 30'000; ++i) longOrder += "a ";
    // Tracks are numbered from 0 in the messages. In the uneven pair the longest track sets the
    // loop to 3 steps, and 3 / 2 leaves a remainder, so track 1 could not repeat evenly inside it.
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine", "atack": 0.1}]})", "unknown field 'atack'"},
        {R"({"layers": [{"wave": "flute"}]})", "'wave' must be one of sine, square, saw, triangle, noise"},
        {R"({"layers": [{"sustain": 1.5}]})", "'sustain' is 1.5, must be within 0 .. 1"},
        {R"({"layers": [{"freq": "Z9"}]})", "\"Z9\" is not a note name"},
        {R"({"layers": [{"duration": 0}]})", "'duration' must be above 0"},
        {R"({"layers": [{"repeat": 2}]})", "'repeat' needs 'every'"},
        {R"({"layers": []})", "'layers' must be a non-empty list"},
        {R"({"peak": 0.5})", "either 'layers' (a sound) or 'tracks' (music)"},
        {R"({"tracks": [{"patterns": {"a": "C4"}, "order": "a b"}]})", "names the pattern \"b\", which does not exist"},
        {R"({"tracks": [{"patterns": {"a": "C4 Q4"}, "order": "a"}]})", "\"Q4\" is not a note"},
        {R"({"tracks": [{"patterns": {"a": "C4 . ."}, "order": "a"},
                        {"patterns": {"a": "C4 ."}, "order": "a"}]})",
         "track 1 lasts 2 steps, which does not divide the loop's 3"},
        {R"({"tracks": [{"order": "a"}]})", "'patterns' is missing"},
        {R"({"tracks": [{"patterns": {"a": ")" + longPattern + R"("}, "order": ")" + longOrder + R"("}]})",
         "a music loop may last at most 180 s"},
        {R"("text")", "a clip must be an object"},
    };
    for (const auto& c : cases) {
        // The faulty clip shares its text with a valid one, which shows that an error costs that
        // clip alone.
        std::string text = std::string(R"({"good": {"layers": [{"duration": 0.1}]}, "bad": )") + c.json + "}";
        auto result = SynthParser::ParseText(text, "set.json");
        ASSERT_EQ(result.clips.size(), 1u) << c.json;
        EXPECT_EQ(result.clips[0].name, "good");
        ASSERT_EQ(result.errors.size(), 1u) << c.json;
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test: file name first, then clip name.
        EXPECT_EQ(result.errors[0].rfind("set.json: bad: ", 0), 0u) << result.errors[0];
        EXPECT_NE(result.errors[0].find(c.expected), std::string::npos) << result.errors[0];
    }
}

TEST(SynthParserTest, AFileThatIsNotAnObjectOfClipsIsOneError) {
    // "[1, 2]" is valid JSON of the wrong shape and "{ nope" does not parse. Both end as one error
    // that carries the file name but no clip name.
    for (const char* text : {"[1, 2]", "{ nope", ""}) {
        auto result = SynthParser::ParseText(text, "x.json");
        EXPECT_TRUE(result.clips.empty());
        ASSERT_EQ(result.errors.size(), 1u) << text;
        EXPECT_EQ(result.errors[0].rfind("x.json: ", 0), 0u);
    }
}

}  // namespace
