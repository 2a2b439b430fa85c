#pragma once
// The pause screen of a run: resume, or leave the run. (Skeleton: the screen's behaviour comes
// with its own work.)

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_UIManager;
class CanvasGroup;

class KV_UIPause : public Component {
public:
    Ref<KV_UIManager> UIManager;
    Ref<CanvasGroup> UIPause;

    void Show() {}
};
