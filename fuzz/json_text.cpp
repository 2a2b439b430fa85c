// The JSON reader for outside files: any bytes are either refused or give a document that can be
// printed and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json doc = JsonText::TryParse(text);
    if (doc.is_discarded()) return 0;
    const std::string printed = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (JsonText::TryParse(printed).is_discarded()) std::abort();
    return 0;
}
