#include "persistence/KV_SaveEncoder.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include "persistence/KV_SaveCodec.h"

struct KV_SaveEncoder::State {
    State() { gzipped.reserve(64u << 10); }  // a large save's room, made before the first save
    z_stream zs{};
    bool deflating = false;  // zs is set up (then only reset between texts)
    EVP_CIPHER_CTX* cipher = nullptr;
    std::vector<uint8_t> gzipped;

    ~State() {
        if (deflating) deflateEnd(&zs);
        EVP_CIPHER_CTX_free(cipher);
    }
};

KV_SaveEncoder::KV_SaveEncoder() : state_(std::make_unique<State>()) {}
KV_SaveEncoder::~KV_SaveEncoder() = default;

Result KV_SaveEncoder::Encode(std::string_view text, std::string_view password, std::vector<uint8_t>& out) {
    constexpr size_t kIv = KV_SaveCodec::kIvSize;
    if (text.size() > KV_SaveCodec::kMaxTextSize)
        return Result::Failure("the save text is larger than 64 MiB, so the file could never be read back");
    State& s = *state_;

    // 15 window bits plus 16: a gzip wrapper rather than a bare zlib one. The fastest level: the
    // save is written after every change that matters, and a few hundred bytes more cost nothing.
    if (!s.deflating) {
        if (deflateInit2(&s.zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return Result::Failure("the compressor could not be set up");
        s.deflating = true;
    } else if (deflateReset(&s.zs) != Z_OK) {
        return Result::Failure("the compressor could not be set up");
    }
    s.gzipped.resize(deflateBound(&s.zs, uLong(text.size())));
    s.zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.zs.avail_in = uInt(text.size());
    s.zs.next_out = s.gzipped.data();
    s.zs.avail_out = uInt(s.gzipped.size());
    if (deflate(&s.zs, Z_FINISH) != Z_STREAM_END) return Result::Failure("the save text could not be compressed");
    const size_t gzipSize = s.zs.total_out;

    out.resize(kIv + gzipSize + kIv);  // room for one block of padding
    if (RAND_bytes(out.data(), int(kIv)) != 1) return Result::Failure("no random initialisation vector");
    std::array<uint8_t, KV_SaveCodec::kKeySize> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), out.data(), int(kIv), KV_SaveCodec::kKeyIterations,
                          EVP_sha1(), int(key.size()), key.data()) != 1)
        return Result::Failure("the key could not be derived from the password");
    if (!s.cipher && !(s.cipher = EVP_CIPHER_CTX_new())) return Result::Failure("the cipher could not be set up");
    int n1 = 0, n2 = 0;
    if (EVP_EncryptInit_ex(s.cipher, EVP_aes_128_cbc(), nullptr, key.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(s.cipher, out.data() + kIv, &n1, s.gzipped.data(), int(gzipSize)) != 1 ||
        EVP_EncryptFinal_ex(s.cipher, out.data() + kIv + n1, &n2) != 1)
        return Result::Failure("the save could not be encrypted");
    out.resize(kIv + size_t(n1) + size_t(n2));
    return Result::Success();
}
