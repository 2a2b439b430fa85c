#include "persistence/KV_SaveCodec.h"

#include <algorithm>
#include <array>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::array<uint8_t, KV_SaveCodec::kKeySize> DeriveKey(std::string_view password, const uint8_t* iv) {
    std::array<uint8_t, KV_SaveCodec::kKeySize> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), iv, int(KV_SaveCodec::kIvSize),
                          KV_SaveCodec::kKeyIterations, EVP_sha1(), int(key.size()), key.data()) != 1)
        throw KV_SaveCodecError("the key could not be derived from the password");
    return key;
}

CipherCtx NewContext() {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw KV_SaveCodecError("the cipher could not be set up");
    return ctx;
}

}  // namespace

std::vector<uint8_t> KV_SaveCodec::Gzip(std::string_view text) {
    z_stream zs{};
    // 15 window bits plus 16: a gzip wrapper rather than a bare zlib one. The fastest level: the
    // save is written after every change that matters, and a few hundred bytes more cost nothing.
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw KV_SaveCodecError("the compressor could not be set up");
    std::vector<uint8_t> out(deflateBound(&zs, uLong(text.size())));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = uInt(text.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw KV_SaveCodecError("the save text could not be compressed");
    return out;
}

std::string KV_SaveCodec::Gunzip(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != 0x1f || bytes[1] != 0x8b)
        throw KV_SaveCodecError("the decrypted content is not a gzip stream (wrong password or damaged file)");
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) throw KV_SaveCodecError("the decompressor could not be set up");
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = uInt(bytes.size());
    std::string out;
    out.resize(bytes.size() * 4 + 256);
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (zs.total_out == out.size()) {
            if (out.size() >= kMaxTextSize) break;
            out.resize(std::min(out.size() * 2, kMaxTextSize));
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
        zs.avail_out = uInt(out.size() - zs.total_out);
        rc = inflate(&zs, Z_NO_FLUSH);  // Z_BUF_ERROR here: the input ran out before the end
    }
    size_t produced = zs.total_out;
    size_t leftover = zs.avail_in;
    inflateEnd(&zs);
    if (rc == Z_OK) throw KV_SaveCodecError("the decompressed save is larger than 64 MiB");
    if (rc == Z_BUF_ERROR) throw KV_SaveCodecError("the gzip stream is truncated");
    if (rc != Z_STREAM_END) throw KV_SaveCodecError("the gzip stream is damaged");
    if (leftover != 0) throw KV_SaveCodecError("the gzip stream is followed by stray bytes");
    out.resize(produced);
    return out;
}

std::vector<uint8_t> KV_SaveCodec::Encode(std::string_view text, std::string_view password) {
    std::vector<uint8_t> plain = Gzip(text);
    std::vector<uint8_t> out(kIvSize + plain.size() + kIvSize);  // room for one block of padding
    if (RAND_bytes(out.data(), int(kIvSize)) != 1) throw KV_SaveCodecError("no random initialisation vector");
    auto key = DeriveKey(password, out.data());
    CipherCtx ctx = NewContext();
    int n1 = 0, n2 = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data() + kIvSize, &n1, plain.data(), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + kIvSize + n1, &n2) != 1)
        throw KV_SaveCodecError("the save could not be encrypted");
    out.resize(kIvSize + size_t(n1) + size_t(n2));
    return out;
}

std::string KV_SaveCodec::Decode(std::span<const uint8_t> bytes, std::string_view password) {
    if (bytes.empty()) throw KV_SaveCodecError("the file is empty");
    if (bytes.size() < 2 * kIvSize)
        throw KV_SaveCodecError("the file is too short (" + std::to_string(bytes.size()) +
                                " bytes) to hold an initialisation vector and one block");
    size_t cipherSize = bytes.size() - kIvSize;
    if (cipherSize % 16 != 0)
        throw KV_SaveCodecError("the encrypted part is not a whole number of 16-byte blocks (truncated file?)");
    auto key = DeriveKey(password, bytes.data());
    CipherCtx ctx = NewContext();
    std::vector<uint8_t> plain(cipherSize + 16);
    int n1 = 0, n2 = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), bytes.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), plain.data(), &n1, bytes.data() + kIvSize, int(cipherSize)) != 1)
        throw KV_SaveCodecError("the save could not be decrypted");
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + n1, &n2) != 1)
        throw KV_SaveCodecError("the decrypted data has bad padding (wrong password or damaged file)");
    plain.resize(size_t(n1) + size_t(n2));
    return Gunzip(plain);
}
