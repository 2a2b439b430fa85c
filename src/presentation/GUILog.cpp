/*
 * Keeps the latest log line through a logger listener and copies it to the label while the debug
 * setting is on.
 */
#include "presentation/GUILog.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Text.h"

void GUILog::Awake() {
    listener_ = Logger::AddListener([this](std::string_view line, LogLevel) {
        output = Logger::StripTags(line);
        stack.clear();  // lines carry no stack on the desktop
    });
}

// The listener captures this, so it must be removed before the object goes.
void GUILog::OnDestroy() { Logger::RemoveListener(listener_); }

void GUILog::Update() {
    if (!label) return;
    const bool shown = Preferences::Get().GetInt("DebugConsoleEnabled", 0) != 0;
    GameObject& shownPart = panel ? *panel : label->gameObject();
    if (shownPart.activeSelf() != shown) shownPart.SetActive(shown);
    if (shown && label->text != output) label->text = output;
}
