// A save file's bytes through every layer the game reads them with: the vector and decryption,
// gunzip, the JSON text and the record. Nothing may crash whatever the bytes.
#include <cstdint>
#include <span>

#include "BuildSettings.h"
#include "persistence/KV_SaveCodec.h"
#include "persistence/KV_SaveSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResultOf<std::string> text = KV_SaveCodec::Decode(std::span(data, size), BuildSettings::savePassword);
    // The layers under the crypto are reached more often through gunzip alone.
    if (!text.ok()) text = KV_SaveCodec::Gunzip(std::span(data, size));
    if (!text.ok()) return 0;
    KV_SaveData record;
    KV_SaveSerializer::FromText(text.value, record);
    return 0;
}
