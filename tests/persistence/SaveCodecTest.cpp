/*
 * Checks the codec that turns save text into file bytes: the text is gzipped, then encrypted under
 * a key derived from the password, with a random 16-byte vector in front. Round trips cover the
 * sizes, and a second implementation in the independent namespace confirms the layout in both
 * directions. The last tests damage the bytes at a chosen layer and expect the error to name it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "persistence/IndependentCodec.h"
#include "persistence/KV_SaveCodec.h"

namespace {

const std::string kCodecPassword = BuildSettings::savePassword;

std::string LongText() {
    std::string s;
    // The numbers look scattered but are the same on every run: 0, 919, 838 and so on, with all
    // 1000 values used before they repeat. The non-ASCII letters take two bytes each in UTF-8, so
    // a mix-up of characters and bytes would show.
    for (int i = 0; i < 20000; ++i) s += "{\"n\":" + std::to_string(i * 7919 % 1000) + ",\"ü\":\"ß\"},";
    return s;
}

TEST(SaveCodec, RoundTripsTextsOfEverySize) {
    // The empty text must survive too. It still becomes a gzip stream, so its encoding is not the
    // empty file that Decode refuses.
    for (const std::string& text : {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                                    std::string("{\"SaveData\":{}}"), LongText()}) {
        std::vector<uint8_t> bytes = KV_SaveCodec::Encode(text, kCodecPassword).value;
        EXPECT_EQ(bytes.size() % 16, 0u) << "vector plus whole cipher blocks";
        ResultOf<std::string> decoded = KV_SaveCodec::Decode(bytes, kCodecPassword);
        EXPECT_TRUE(decoded.ok()) << decoded.error;
        EXPECT_EQ(decoded.value, text) << "length " << text.size();
    }
}

TEST(SaveCodec, OnlyATextThatCanBeReadBackIsEncoded) {
    // The limit applies to the text before compression. One byte more is refused by Encode, so a
    // save that could not be loaded again is not produced.
    std::string text(KV_SaveCodec::kMaxTextSize, ' ');
    std::vector<uint8_t> bytes = KV_SaveCodec::Encode(text, kCodecPassword).value;
    EXPECT_EQ(KV_SaveCodec::Decode(bytes, kCodecPassword).value.size(), text.size())
        << "the largest text goes both ways";
    text += ' ';
    ResultOf<std::vector<uint8_t>> tooLarge = KV_SaveCodec::Encode(text, kCodecPassword);
    EXPECT_FALSE(tooLarge.ok());
    EXPECT_NE(tooLarge.error.find("larger than 64 MiB"), std::string::npos) << tooLarge.error;
}

TEST(SaveCodec, EveryEncodingDrawsAFreshVector) {
    auto a = KV_SaveCodec::Encode("same text", kCodecPassword).value;
    auto b = KV_SaveCodec::Encode("same text", kCodecPassword).value;
    // The first 16 bytes are the vector. It is also the salt of the key derivation, so a fresh one
    // changes the key as well.
    EXPECT_NE(std::vector<uint8_t>(a.begin(), a.begin() + 16), std::vector<uint8_t>(b.begin(), b.begin() + 16));
    EXPECT_NE(a, b);
}

// A mistake made the same way in Encode and Decode would pass a round trip; crossing each with the
// independent codec exposes it.
TEST(SaveCodec, BytesFollowTheFileLayoutOnBothSides) {
    const std::string text = LongText();
    bool ok = false;
    EXPECT_EQ(independent::Decode(KV_SaveCodec::Encode(text, kCodecPassword).value, kCodecPassword, ok), text);
    EXPECT_TRUE(ok) << "IV, AES-128-CBC with PBKDF2-HMAC-SHA1 (IV as salt, 100 rounds), gzip inside";
    EXPECT_EQ(KV_SaveCodec::Decode(independent::Encode(text, kCodecPassword), kCodecPassword).value, text)
        << "a file framed the same way by other code reads back";
}

TEST(SaveCodec, BrokenBytesNameTheLayerThatFailed) {
    std::vector<uint8_t> good = KV_SaveCodec::Encode(LongText(), kCodecPassword).value;
    auto tampered = good;
    tampered.back() ^= 0x5a;
    auto flippedInside = good;
    // In CBC a changed bit garbles its own block and one bit of the next. The padding at the far
    // end stays intact, so the gzip layer has to notice.
    flippedInside[good.size() / 2] ^= 0x01;
    // Dropping exactly 16 bytes keeps the length a multiple of the block size, so the length check
    // passes and a later layer must object. Dropping 5 fails that check.
    auto truncatedBlock = std::vector<uint8_t>(good.begin(), good.end() - 16);
    auto truncatedOdd = std::vector<uint8_t>(good.begin(), good.end() - 5);
    const std::string json = "{\"SaveData\":{}}";
    // Encryption and padding are correct here, which leaves the missing gzip header as the one
    // thing to report.
    auto notGzip = independent::Encrypt(std::vector<uint8_t>(json.begin(), json.end()), kCodecPassword);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string password;
        std::vector<std::string> acceptable;  // the error names one of these
    };
    // Some cases accept several names because the vector differs on every run: garbled bytes can
    // happen to end like valid padding, and then gzip reports the damage instead.
    const std::vector<Case> cases = {
        {"empty file", {}, kCodecPassword, {"empty"}},
        {"shorter than a vector and a block",
         std::vector<uint8_t>(good.begin(), good.begin() + 20),
         kCodecPassword,
         {"too short"}},
        {"cut inside a block", truncatedOdd, kCodecPassword, {"16-byte blocks"}},
        {"last block missing", truncatedBlock, kCodecPassword, {"padding", "gzip", "truncated"}},
        {"last byte changed", tampered, kCodecPassword, {"padding", "gzip"}},
        {"a byte in the middle changed", flippedInside, kCodecPassword, {"gzip", "padding"}},
        {"wrong password", good, "0123456789abcdef", {"padding", "gzip"}},
        {"encrypted text that is not gzip", notGzip, kCodecPassword, {"not a gzip stream"}},
    };
    for (const Case& c : cases) {
        ResultOf<std::string> decoded = KV_SaveCodec::Decode(c.bytes, c.password);
        ASSERT_FALSE(decoded.ok()) << c.name << ": decoded without complaint";
        bool named = false;
        for (auto& part : c.acceptable) named |= decoded.error.find(part) != std::string::npos;
        EXPECT_TRUE(named) << c.name << ": " << decoded.error;
    }
}

TEST(SaveCodec, GunzipRefusesDamagedStreams) {
    std::vector<uint8_t> gz = KV_SaveCodec::Gzip(LongText()).value;
    auto truncated = std::vector<uint8_t>(gz.begin(), gz.begin() + long(gz.size() / 2));
    auto trailing = gz;
    trailing.push_back(0);
    std::vector<uint8_t> bareZlib = {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* named;
    };
    // The damage is done to the bare gzip stream, so no decryption or padding check can fail first
    // and hide Gunzip's own error.
    const Case cases[] = {{"cut in half", truncated, "truncated"},
                          {"a byte after the end", trailing, "stray bytes"},
                          {"zlib without the gzip wrapper", bareZlib, "not a gzip stream"}};
    for (const Case& c : cases) {
        ResultOf<std::string> text = KV_SaveCodec::Gunzip(c.bytes);
        EXPECT_NE(text.error.find(c.named), std::string::npos) << c.name << ": " << text.error;
    }
}

}  // namespace
