/*
 * Hands save texts to a writer thread, which runs them through the one reused encoder on their way
 * to the file.
 */
#include "persistence/KV_SaveWriter.h"

#include <openssl/crypto.h>

KV_SaveWriter& KV_SaveWriter::Get() {
    // Made on first use and destroyed at program exit, when its thread finishes the queue.
    static KV_SaveWriter writer;
    return writer;
}

KV_SaveWriter::KV_SaveWriter()
    : crypto_(OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr) == 1),
      thread_(
          [this](std::span<const uint8_t> text, std::string_view password, std::vector<uint8_t>& out) {
              return encoder_.Encode(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                                     password, out);
          },
          // The random generator and error queue the crypto library made for the thread.
          [] { OPENSSL_thread_stop(); }) {}

void KV_SaveWriter::Submit(const std::filesystem::path& file, std::string_view text, std::string_view password) {
    // Only views the characters as bytes, without a copy at this point.
    thread_.Submit(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), password);
}
