/*
 * Turns save text into the bytes of a save file and back. The helpers throw CodecError on a failed
 * step, and Guarded turns that into a failed result at the public edge. Decoding checks the
 * length, derives the key from the password and the leading vector, decrypts, and passes the plain
 * bytes on to be unzipped. Encoding is handed to KV_SaveEncoder, which reports through a Result of
 * its own.
 */
#include "persistence/KV_SaveCodec.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <zlib.h>

#include "persistence/KV_SaveEncoder.h"

namespace {

/// Bytes that cannot become text (or the reverse); thrown inside this file only.
struct CodecError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Reads exactly kIvSize bytes at iv as the salt, so the caller must have checked the length first.
std::array<uint8_t, KV_SaveCodec::kKeySize> DeriveKey(std::string_view password, const uint8_t* iv) {
    std::array<uint8_t, KV_SaveCodec::kKeySize> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), iv, int(KV_SaveCodec::kIvSize),
                          KV_SaveCodec::kKeyIterations, EVP_sha1(), int(key.size()), key.data()) != 1)
        throw CodecError("the key could not be derived from the password");
    return key;
}

// The smart pointer frees the context on the throwing paths of its user too.
CipherCtx NewContext() {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CodecError("the cipher could not be set up");
    return ctx;
}

constexpr size_t kIvSize = KV_SaveCodec::kIvSize;
constexpr size_t kMaxTextSize = KV_SaveCodec::kMaxTextSize;

std::vector<uint8_t> GzipBytes(std::string_view text) {
    z_stream zs{};
    // 15 window bits plus 16: a gzip wrapper rather than a bare zlib one. The fastest level: the
    // save is written after every change that matters, and a few hundred bytes more cost nothing.
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw CodecError("the compressor could not be set up");
    // The bound is asked for after deflateInit2 because it depends on the stream's settings. With
    // that much room, a single deflate call with Z_FINISH can end the stream.
    std::vector<uint8_t> out(deflateBound(&zs, uLong(text.size())));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = uInt(text.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // Checked only after deflateEnd, so a failure does not leak the compressor's state.
    if (rc != Z_STREAM_END) throw CodecError("the save text could not be compressed");
    return out;
}

// Unzips into a buffer that doubles when full, up to kMaxTextSize. For 1000 input bytes it starts
// at 4256 and grows to 8512 if needed.
std::string GunzipBytes(std::span<const uint8_t> bytes) {
    // A wrong password can by chance leave valid padding; this check on the gzip signature then
    // gives a clearer message than a zlib error would.
    if (bytes.size() < 2 || bytes[0] != 0x1f || bytes[1] != 0x8b)
        throw CodecError("the decrypted content is not a gzip stream (wrong password or damaged file)");
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) throw CodecError("the decompressor could not be set up");
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = uInt(bytes.size());
    std::string out;
    out.resize(bytes.size() * 4 + 256);
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (zs.total_out == out.size()) {
            // Leaving here keeps rc at Z_OK, and no other way out of the loop does; the check
            // below reads that as a text over the limit.
            if (out.size() >= kMaxTextSize) break;
            out.resize(std::min(out.size() * 2, kMaxTextSize));
        }
        // Worked out anew each round, because the resize may have moved the buffer.
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
        zs.avail_out = uInt(out.size() - zs.total_out);
        rc = inflate(&zs, Z_NO_FLUSH);  // Z_BUF_ERROR here: the input ran out before the end
    }
    // Both counters are copied and the stream is closed before the checks that may throw.
    size_t produced = zs.total_out;
    size_t leftover = zs.avail_in;
    inflateEnd(&zs);
    if (rc == Z_OK) throw CodecError("the decompressed save is larger than 64 MiB");
    if (rc == Z_BUF_ERROR) throw CodecError("the gzip stream is truncated");
    if (rc != Z_STREAM_END) throw CodecError("the gzip stream is damaged");
    // inflate stops at the end of the first gzip member, so a second one appended to it is refused
    // as well.
    if (leftover != 0) throw CodecError("the gzip stream is followed by stray bytes");
    out.resize(produced);
    return out;
}

std::string DecodeBytes(std::span<const uint8_t> bytes, std::string_view password) {
    if (bytes.empty()) throw CodecError("the file is empty");
    // PKCS#7 pads even an empty input to a full block, so the least possible file is 16 bytes of
    // vector plus 16 of ciphertext.
    if (bytes.size() < 2 * kIvSize)
        throw CodecError("the file is too short (" + std::to_string(bytes.size()) +
                         " bytes) to hold an initialisation vector and one block");
    size_t cipherSize = bytes.size() - kIvSize;
    // A 112-byte file leaves 96 bytes, or six blocks; a 100-byte file leaves 84, four bytes over,
    // and is refused.
    if (cipherSize % 16 != 0)
        throw CodecError("the encrypted part is not a whole number of 16-byte blocks (truncated file?)");
    auto key = DeriveKey(password, bytes.data());
    CipherCtx ctx = NewContext();
    // One spare block, since OpenSSL may write up to a block more than it was given.
    std::vector<uint8_t> plain(cipherSize + 16);
    int n1 = 0, n2 = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), bytes.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), plain.data(), &n1, bytes.data() + kIvSize, int(cipherSize)) != 1)
        throw CodecError("the save could not be decrypted");
    // The update step holds back the last block; this call checks its padding and writes what
    // remains after the first n1 bytes.
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + n1, &n2) != 1)
        throw CodecError("the decrypted data has bad padding (wrong password or damaged file)");
    plain.resize(size_t(n1) + size_t(n2));
    return GunzipBytes(plain);
}

/// Runs one of the above and hands back what it made, or what it threw as a failure.
template <typename Work>
auto Guarded(Work work) -> ResultOf<decltype(work())> {
    // Only CodecError becomes a failure; another exception, such as running out of memory, passes
    // through to the caller.
    try {
        return work();
    } catch (const CodecError& e) {
        return Result::Failure(e.what());
    }
}

}  // namespace

ResultOf<std::vector<uint8_t>> KV_SaveCodec::Gzip(std::string_view text) {
    return Guarded([&] { return GzipBytes(text); });
}

ResultOf<std::string> KV_SaveCodec::Gunzip(std::span<const uint8_t> bytes) {
    return Guarded([&] { return GunzipBytes(bytes); });
}

ResultOf<std::vector<uint8_t>> KV_SaveCodec::Encode(std::string_view text, std::string_view password) {
    ResultOf<std::vector<uint8_t>> encoded;
    KV_SaveEncoder encoder;
    // The encoder fills encoded.value in place; on failure only its Result is returned, not the
    // buffer.
    if (Result made = encoder.Encode(text, password, encoded.value); !made.ok()) return made;
    return encoded;
}

ResultOf<std::string> KV_SaveCodec::Decode(std::span<const uint8_t> bytes, std::string_view password) {
    return Guarded([&] { return DecodeBytes(bytes, password); });
}
