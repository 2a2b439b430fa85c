#pragma once
// The on-screen console: the latest log lines in the colour of the latest line's kind, shown
// exactly while the preference "DebugConsoleEnabled" is non-zero.

#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"

class GameObject;
class Text;

class ZT_DebugConsole : public Component {
public:
    static constexpr size_t kLines = 12;
    Ref<Text> logTMP;
    Ref<GameObject> panel;  ///< what is shown and hidden: the text's own object unless set
    Color errorColor{1.0f, 0.35f, 0.35f, 1.0f}, warningColor{1.0f, 0.8f, 0.3f, 1.0f}, logColor{1, 1, 1, 1},
        exceptionColor{1.0f, 0.2f, 0.6f, 1.0f}, assertColor{1.0f, 0.5f, 0.0f, 1.0f};
    bool isOver = false;  ///< kept for the template

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void HandleLog(std::string_view line, LogLevel level);

private:
    bool Shown() const;
    void ShowOrHide();
    std::deque<std::string> lines_;
    int listener_ = 0;
};
