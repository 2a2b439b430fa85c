/*
 * Feeds small JSON literals to the overloads of KV_JsonValues::Read, which the type of the output
 * argument selects. Read returns whether it took the value, fills the output on success and
 * explains a refusal in a string. The tests therefore check the return value and the output, and
 * for colours and floats also the wording of the refusal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/KV_JsonValues.h"

using nlohmann::json;

TEST(JsonValues, ColoursInEverySpelling) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Each pair of hex digits is a byte divided by 255: 80 is 128, so "#ff8000" has a green of
    // about 0.502. Array numbers are taken as they are, and alpha is 1 where the text leaves it
    // out.
    const Case cases[] = {
        {R"("#ff8000")", {1, 128 / 255.0f, 0, 1}},
        {R"("#FF800080")", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {R"([0.5, 0.25, 1])", {0.5f, 0.25f, 1, 1}},
        {R"([0.5, 0.25, 1, 0.5])", {0.5f, 0.25f, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        Color out;
        std::string why;
        ASSERT_TRUE(KV_JsonValues::Read(json::parse(c.text), out, why)) << c.text << ": " << why;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-6) << c.text;
    }
    // Refused in turn for a missing hash, four digits instead of six or eight, two numbers instead
    // of three or four, and a bare number.
    for (const char* bad : {R"("ff8000")", R"("#ff80")", R"([1, 2])", "3"}) {
        Color out;
        std::string why;
        EXPECT_FALSE(KV_JsonValues::Read(json::parse(bad), out, why)) << bad;
        EXPECT_NE(why.find("colour"), std::string::npos) << bad;
    }
}

TEST(JsonValues, RotationsCurvesAndPictures) {
    std::string why;
    Quaternion q;
    ASSERT_TRUE(KV_JsonValues::Read(json::parse(R"({"euler": [0, 0, 90]})"), q, why));
    Vector3 nose = q * Vector3(1, 0, 0);
    EXPECT_NEAR(nose.y, 1.0f, 1e-5) << "90 degrees about the screen's normal turns the nose up";

    AnimationCurve curve;
    // A curve key is four numbers, ending in its two tangents; the three-number key below is
    // refused.
    ASSERT_TRUE(KV_JsonValues::Read(json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]"), curve, why));
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.25f, 1e-5) << "tangents of 1 make a straight line";
    EXPECT_FALSE(KV_JsonValues::Read(json::parse("[[0, 0, 1]]"), curve, why));

    SpriteRef sprite;
    ASSERT_TRUE(KV_JsonValues::Read(json::parse(R"({"path": "a.svg", "keys": {"#FF00FF": "#102030"}})"), sprite, why));
    ASSERT_EQ(sprite.replacements.size(), 1u);
    EXPECT_EQ(sprite.replacements[0].key, "#ff00ff") << "keys are kept in lower case for the textual replacement";
    // An unknown member such as "tint" fails the whole read instead of being skipped.
    EXPECT_FALSE(KV_JsonValues::Read(json::parse(R"({"path": "a.svg", "tint": "#102030"})"), sprite, why));

    LocalizedTerm term;
    ASSERT_TRUE(KV_JsonValues::Read(json::parse(R"({"term": "S_X.Y", "fixForRightToLeft": true})"), term, why));
    EXPECT_EQ(term.term, "S_X.Y");
    EXPECT_TRUE(term.fixForRightToLeft);
}

TEST(JsonValues, WholeNumbersStayWithin32Bits) {
    int32_t out = 0;
    std::string why;
    EXPECT_TRUE(KV_JsonValues::Read(json::parse("-7"), out, why));
    EXPECT_EQ(out, -7);
    // The parser itself accepts 3000000000, which is above the int32_t limit of 2147483647, so
    // Read has to do the range check.
    EXPECT_FALSE(KV_JsonValues::Read(json::parse("3000000000"), out, why));
    EXPECT_FALSE(KV_JsonValues::Read(json::parse("2.5"), out, why));
    EXPECT_EQ(out, -7) << "a refused value leaves the old one";
}

TEST(JsonValues, NumbersStayWithinAFloat) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // These all parse as finite doubles, but a float ends near 3.403e38, so 1e39 would not survive
    // the narrowing. 1e-60 is too small for a float and is still accepted, as the result stays
    // finite.
    const Case cases[] = {
        {"3.4e38", true}, {"-3.4e38", true}, {"1e-60", true}, {"1e39", false}, {"-1e39", false}, {"1e308", false},
    };
    for (const Case& c : cases) {
        float out = 7.0f;
        std::string why;
        EXPECT_EQ(KV_JsonValues::Read(json::parse(c.text), out, why), c.accepted) << c.text;
        EXPECT_TRUE(std::isfinite(out)) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(out, 7.0f) << c.text << ": a refused value leaves the old one";
            EXPECT_NE(why.find("between -3.4e38 and 3.4e38"), std::string::npos) << why;
        }
    }
}
