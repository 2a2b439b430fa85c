// The save text reader on any bytes: it never crashes, and a text it accepts reads back the same
// after being written again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/KV_SaveSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KV_SaveData record;
    if (!KV_SaveSerializer::FromText(text, record).ok()) return 0;
    KV_SaveData again;
    if (!KV_SaveSerializer::FromText(KV_SaveSerializer::ToText(record), again).ok() || !(again == record)) std::abort();
    return 0;
}
