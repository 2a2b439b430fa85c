/*
 * Runs the loader and validator over the small fixture contents and compares their errors with
 * what is expected. The base must give none, and each case folder becomes one parameterised test
 * that must give the errors of its expect.txt. One more test checks the return code and printed
 * text of RunContentValidation.
 */
#include <gtest/gtest.h>

#include "ContentFixtures.h"

using namespace ContentFixtures;

TEST(ContentRules, TheSmallBaseContentIsSound) {
    ScratchContent content("");
    auto errors = Check(content.dir(), SmallContentOptions());
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST(ContentRules, ValidationCommandPrintsEachProblemAndFails) {
    ScratchContent content("unknown_sound");
    testing::internal::CaptureStdout();
    int code = RunContentValidation(content.dir(), AssetsDir());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out, "worlds.json: world 1: field \"audioClip\": no sound is named \"Silence\"\n1 problem in " +
                       content.dir().string() + "\n");
}

// Each case breaks one rule of the base content: exactly the errors of its expect.txt come out,
// each naming the file, the record and the rule.
class BrokenContent : public testing::TestWithParam<std::string> {};

TEST_P(BrokenContent, ReportsExactlyTheBrokenRule) {
    ScratchContent content(GetParam());
    std::vector<KV_ContentError> errors = Check(content.dir(), SmallContentOptions());
    std::vector<std::string> expected = Expected(GetParam());
    ASSERT_FALSE(expected.empty()) << "the case has no expect.txt";
    EXPECT_EQ(errors.size(), expected.size()) << Joined(errors);
    for (const std::string& line : expected) {
        // An expected line matches as a prefix, so it may leave out the end of a message; the size
        // check above catches errors nobody listed.
        bool found = std::any_of(errors.begin(), errors.end(),
                                 [&line](const KV_ContentError& e) { return e.ToString().find(line) == 0; });
        EXPECT_TRUE(found) << "expected an error starting with:\n  " << line << "\ngot:\n" << Joined(errors);
    }
}

// Folder names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContent, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
