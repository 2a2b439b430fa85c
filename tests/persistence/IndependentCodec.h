#pragma once
// The save file's layers done again with OpenSSL and zlib calls of the test's own, so a test can
// check the game's files without trusting the game's codec.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace independent {

inline std::vector<uint8_t> Key(std::string_view password, const uint8_t* salt) {
    std::vector<uint8_t> key(16);
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), salt, 16, 100, 16, key.data());
    return key;
}

/// Decrypts and gunzips; returns "" and sets `ok` false on any failure.
inline std::string Decode(const std::vector<uint8_t>& file, std::string_view password, bool& ok) {
    ok = false;
    if (file.size() < 32) return {};
    std::vector<uint8_t> key = Key(password, file.data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<uint8_t> gz(file.size());
    int n1 = 0, n2 = 0;
    bool decrypted = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), file.data()) == 1 &&
                     EVP_DecryptUpdate(ctx, gz.data(), &n1, file.data() + 16, int(file.size() - 16)) == 1 &&
                     EVP_DecryptFinal_ex(ctx, gz.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!decrypted) return {};
    gz.resize(size_t(n1 + n2));
    if (gz.size() < 2 || gz[0] != 0x1f || gz[1] != 0x8b) return {};  // must be gzip, not bare zlib
    z_stream zs{};
    inflateInit2(&zs, 16 + 15);
    std::string text(1 << 22, '\0');
    zs.next_in = gz.data();
    zs.avail_in = uInt(gz.size());
    zs.next_out = reinterpret_cast<Bytef*>(text.data());
    zs.avail_out = uInt(text.size());
    int rc = inflate(&zs, Z_FINISH);
    text.resize(zs.total_out);
    inflateEnd(&zs);
    ok = rc == Z_STREAM_END;
    return text;
}

/// Encrypts `plain` as it stands (no gzip) behind a fresh random vector.
inline std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain, std::string_view password) {
    std::vector<uint8_t> out(16 + plain.size() + 16);
    RAND_bytes(out.data(), 16);
    std::vector<uint8_t> key = Key(password, out.data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), out.data());
    EVP_EncryptUpdate(ctx, out.data() + 16, &n1, plain.data(), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + 16 + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(16 + n1 + n2));
    return out;
}

/// Gzips and encrypts, the way a save file is framed.
inline std::vector<uint8_t> Encode(std::string_view text, std::string_view password) {
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> gz(deflateBound(&zs, uLong(text.size())));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = uInt(text.size());
    zs.next_out = gz.data();
    zs.avail_out = uInt(gz.size());
    deflate(&zs, Z_FINISH);
    gz.resize(zs.total_out);
    deflateEnd(&zs);
    return Encrypt(gz, password);
}

}  // namespace independent
