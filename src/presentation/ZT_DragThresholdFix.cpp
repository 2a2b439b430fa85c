/*
 * The density falls back to 160, which leaves the threshold as it is, when SDL video isn't running
 * or reports none.
 */
#include "presentation/ZT_DragThresholdFix.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"

float ZT_DragThresholdFix::Scaled(float threshold, float dotsPerInch) {
    // A threshold of 10 becomes 20 at 320 dpi; at 120 dpi the 7.5 is raised back to 10.
    return std::max(threshold, dotsPerInch * threshold / 160.0f);
}

void ZT_DragThresholdFix::Start() {
    float dpi = 160.0f;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        float diagonal = 0.0f;
        if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f) dpi = diagonal;
    }
    EventSystem& events = EventSystem::Get();
    events.dragThreshold = Scaled(events.dragThreshold, dpi);
}
