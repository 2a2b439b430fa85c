#pragma once
// The last log line at the top left of the screen, while the debug console is switched on.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class Text;

class GUILog : public Component {
public:
    std::string output, stack;
    Ref<Text> label;
    Ref<GameObject> panel;  ///< shown and hidden with the line (the label's backing); the label when unset

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int listener_ = 0;
};
