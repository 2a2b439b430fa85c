/*
 * Marks the kit as running and logs that once; later Start calls return early.
 */
#include "platform/services/DesktopMobileKit.h"

#include "platform/log/Log.h"

void DesktopMobileKit::Start() {
    if (running_) return;
    running_ = true;
    Log("<b><color=blue>MOBILE KIT ► </color></b>started (desktop: local services only)");
}
