/*
 * Registers one driver command that checks its arguments, optionally trims the heap, then takes a
 * snapshot of process figures and sprite cache entries and answers them as a single JSON object.
 */
#include "app/MemoryDriverCommands.h"

#include "app/AllocatorSettings.h"
#include "app/ProcessMemory.h"
#include "platform/driver/Driver.h"
#include "platform/render/Sprites.h"

using Json = nlohmann::json;

void RegisterMemoryDriverCommands(Driver& driver) {
    driver.Register(
        "memory",
        [](const Json& c) {
            // Checked by hand so that a wrong type is answered with a DriverError rather than the
            // JSON library's own exception.
            if (c.contains("trim") && !c["trim"].is_boolean()) throw DriverError("\"trim\" must be true or false");
            const bool trim = c.value("trim", false);
            const int top = c.contains("top") ? int(DriverWhole(c, "top", 0, 1000)) : 10;
            // Trimming comes before the snapshot, so the figures answered already show its effect.
            if (trim) AllocatorSettings::Trim();
            const ProcessMemory m = ProcessMemory::Now();
            Json largest = Json::array();
            const std::vector<Sprites::Cached> cached = Sprites::CachedTextures();
            // Takes entries in the order the cache lists them. With 25 cached and `top` 10,
            // "largest" holds 10 while "textures" still says 25.
            for (size_t i = 0; i < cached.size() && int(i) < top; ++i)
                largest.push_back({{"art", cached[i].key},
                                   {"w", cached[i].w},
                                   {"h", cached[i].h},
                                   {"kB", cached[i].bytes / 1024},
                                   {"idle", cached[i].idleFrames}});
            return Json{{"rss_MB", m.residentMB},
                        {"peak_MB", m.peakMB},
                        {"heap_MB", m.heapMB},
                        {"heapFree_MB", m.heapFreeMB},
                        {"art_MB", double(Sprites::cachedBytes()) / (1024.0 * 1024.0)},
                        {"textures", cached.size()},
                        {"largest", largest}};
        },
        "the process's memory and the sprite cache's largest textures (\"top\": how many, default 10; "
        "\"trim\": true gives free heap back first)");
}
