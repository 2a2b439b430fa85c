/*
 * Smooths the unscaled frame time on each update and writes it to the label only while the debug
 * setting is on.
 */
#include "presentation/FPSDisplay.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

void FPSDisplay::Format(float dt, char* out, int size) {
    std::snprintf(out, size_t(size), "%.1f ms (%.0f fps)", double(dt) * 1000.0, dt > 0.0f ? 1.0 / double(dt) : 0.0);
}

void FPSDisplay::Update() {
    // A tenth of the difference is taken per frame: from 16 ms, a 26 ms frame moves the average to
    // 17. This runs while hidden too, so the readout is current when shown.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (!label) return;
    const bool shown = Preferences::Get().GetInt("DebugConsoleEnabled", 0) != 0;
    GameObject& shownPart = panel ? *panel : label->gameObject();
    if (shownPart.activeSelf() != shown) shownPart.SetActive(shown);
    if (!shown) return;
    char text[48];
    Format(deltaTime, text, sizeof text);
    if (label->text != text) label->text.assign(text);  // in place: the string keeps its room
}
