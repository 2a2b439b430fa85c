/*
 * Log lines arrive through a listener held from Awake to OnDestroy, go into a short queue, and the
 * label's whole text is rebuilt from it each time.
 */
#include "presentation/ZT_DebugConsole.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Text.h"

void ZT_DebugConsole::Awake() {
    if (!logTMP) logTMP = gameObject().GetComponent<Text>();
    listener_ = Logger::AddListener([this](std::string_view line, LogLevel level) { HandleLog(line, level); });
}

// The listener captures this object, so it must not outlive it.
void ZT_DebugConsole::OnDestroy() { Logger::RemoveListener(listener_); }

bool ZT_DebugConsole::Shown() const { return Preferences::Get().GetInt("DebugConsoleEnabled", 0) != 0; }

void ZT_DebugConsole::HandleLog(std::string_view line, LogLevel level) {
    lines_.push_back(Logger::StripTags(line));
    // The thirteenth line pushes out the first. Lines are kept even while there is no label to
    // show them.
    if (lines_.size() > kLines) lines_.pop_front();
    if (!logTMP) return;
    ShowOrHide();
    logTMP->color = level == LogLevel::Error ? errorColor : level == LogLevel::Warning ? warningColor : logColor;
    std::string text;
    for (const std::string& l : lines_) text.append(l).append("\n");
    logTMP->text = std::move(text);
}

void ZT_DebugConsole::Update() {
    // A switch in the settings is seen at once, not only with the next line.
    ShowOrHide();
}

void ZT_DebugConsole::ShowOrHide() {
    GameObject* shown = panel ? panel.Get() : logTMP ? &logTMP->gameObject() : nullptr;
    // SetActive is called only when the state differs, since this runs every frame.
    if (shown && shown->activeSelf() != Shown()) shown->SetActive(Shown());
}
